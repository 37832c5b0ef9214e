/*
 * Deactivates the listed objects whenever it is enabled, skipping empty entries.
 */
#include "ui/scene_support/editor_only_visible_obj.h"

REGISTER_COMPONENT(EditorOnlyVisibleObj);

void EditorOnlyVisibleObj::TestEnd() {
    for (const Ref<Object>& object : ObjList) {
        if (object) object->SetActive(false);
    }
}
