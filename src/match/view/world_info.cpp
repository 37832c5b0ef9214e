/*
 * Does nothing but expose its references and numbers as fields; the five references are optional,
 * while the three numbers are not marked so.
 */
#include "match/view/world_info.h"

namespace InGame {

REGISTER_COMPONENT(WorldInfo);

void WorldInfo::Fields(FieldVisitor& field) {
    field.Optional("LeftTeam", LeftTeam);
    field.Optional("RightTeam", RightTeam);
    field.Optional("Ball", Ball);
    field.Optional("Trajectory", Trajectory);
    field.Optional("Stadium", Stadium);
    field("gravity", gravity);
    field("blockLine", blockLine);
    field("receivePosX", receivePosX);
}

}  // namespace InGame
