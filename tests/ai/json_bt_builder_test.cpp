/*
 * Builds behaviour trees from JSON text by way of a player object, then looks at the nodes or at
 * the result of a tick. The helper overrides two text resources, the tree and its aliases, and
 * builds a player whose builder names both. The tree component's own ticking is switched off, so a
 * tree advances only when a test executes it.
 */
#include "ai/json_bt_builder.h"

#include "ai/conditions.h"
#include "ai/node_reader.h"
#include "ai/tasks/quick_tasks.h"
#include "engine/io/resources.h"
#include "support/game_test.h"

namespace {

using Core::BehaviourTree::Result;

class JsonBTBuilderTest : public GameTest {
protected:
    PlayerTree& TreeFrom(const std::string& text, const std::string& aliases = "{}") {
        Service<Resources>().Override("tree", text);
        Service<Resources>().Override("aliases", aliases);
        const Ref<Object> player = Build(R"(<object>
            <JsonBTBuilder BTComponent="." JsonBT="tree" TypeList="aliases"/><BehaviourTreeComponent isTick="false"/>
        </object>)");
        // Callers use this reference after the local Ref is gone, so something other than that Ref
        // has to keep the player alive.
        return player->Get<BehaviourTreeComponent>()->BehaviourTree();
    }
};

TEST_F(JsonBTBuilderTest, ReadsListsFieldsAndDefaults) {
    PlayerTree& tree = TreeFrom(R"({"$type": "Task_Selector", "childs": {"$type": "List", "$values": [
        null,
        {"$type": "Task_Conditioned", "condition": {"$type": "Cnd_LastTouch_Position", "position": "MB"}},
        {"$type": "Task_Conditioned", "condition": {"$type": "Cnd_LastTouch_Position", "position": 2}},
        {"$type": "Task_Conditioned", "condition": {"$type": "Cnd_LastTouch_Position"}},
        {"$type": "Task_Human_Action_Quick", "quickLineX": 4.5},
        {"$type": "Task_Repeat", "loopCount": 3, "task": {"$type": "Task_Log", "log": "hello"}}]}})");

    // The null keeps its place in the list, which is why the first condition is at index 1 and the
    // repeat at index 5.
    const auto& childs = dynamic_cast<Task_Selector&>(*tree.root).childs;
    // An enum field may be given by name or by number: "MB" and 2 are both read, and a missing
    // field stays at Max.
    for (const auto& [index, position] :
         {std::pair{1, ePositionType::MB}, {2, ePositionType::S}, {3, ePositionType::Max}}) {
        const PlayerCondition& condition = *dynamic_cast<Task_Conditioned&>(*childs[index]).condition;
        EXPECT_EQ(dynamic_cast<const Cnd_LastTouch_Position&>(condition).position, position);
    }
    const auto& quick = dynamic_cast<InGame::Task_Human_Action_Quick&>(*childs[4]);
    EXPECT_EQ(quick.quickLineX, 4.5f);
    EXPECT_EQ(quick.jump_delay, 0.2f);
    EXPECT_EQ(dynamic_cast<Task_Repeat&>(*childs[5]).loopCount, 3);
    // Outside a match the conditions are false and the action refuses.
    EXPECT_EQ(tree.Execute(), Result::SUCCESS);
}

TEST_F(JsonBTBuilderTest, AliasesAreReplacedAsPlainTextInTheirOrder) {
    const char* text = R"({"$type": "@Fail!"})";
    EXPECT_EQ(TreeFrom(text, R"({"@Fail!": "Task_Success", "@Fail": "Task_Failure"})").Execute(), Result::SUCCESS);
    // "@Fail" goes first and turns "@Fail!" into "Task_Failure!". The second alias then finds
    // nothing to replace, and the null one removes the "!" that is left.
    EXPECT_EQ(TreeFrom(text, R"({"@Fail": "Task_Failure", "@Fail!": "Task_Success", "!": null})").Execute(),
              Result::FAILURE);
}

TEST_F(JsonBTBuilderTest, PlayersOfOneTextHaveTreesOfTheirOwn) {
    const char* text = R"({"$type": "Task_Conditioned", "condition": {"$type": "Cnd_LastTouch_Position"}})";
    PlayerTree& first = TreeFrom(text);
    PlayerTree& second = TreeFrom(text);
    ASSERT_TRUE(first.root && second.root);
    EXPECT_NE(first.root.get(), second.root.get());
    EXPECT_NE(dynamic_cast<Task_Conditioned&>(*first.root).condition.get(),
              dynamic_cast<Task_Conditioned&>(*second.root).condition.get());
}

TEST_F(JsonBTBuilderTest, ABadTextIsReportedAndLeavesNoRoot) {
    const char* good = R"({"$type": "Task_Failure"})";
    // Each pair is a tree text and its aliases. The last two join a good tree to aliases that are
    // refused: a list instead of an object, and an empty key.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "{}"},
        {"{}", "{}"},
        {R"({"$type": "Task_Unknown"})", "{}"},
        {R"({"$type": "Cnd_AITeam"})", "{}"},
        {R"({"$type": "Task_If", "task": {"$type": "Task_Success"}})", "{}"},
        {R"({"$type": "Task_Sequance", "childs": [null]})", "{}"},
        {good, "[]"},
        {good, R"({"": "x"})"},
    };
    for (const auto& [text, aliases] : cases) {
        PlayerTree& tree = TreeFrom(text, aliases);
        EXPECT_EQ(TakeErrors().size(), 1U) << text << aliases;
        EXPECT_FALSE(tree.root);
        // A tree without a root also answers SUCCESS, so the result of a tick does not reveal a
        // failed build; the error and the empty root do.
        EXPECT_EQ(tree.Execute(), Result::SUCCESS);
    }
}

}  // namespace
