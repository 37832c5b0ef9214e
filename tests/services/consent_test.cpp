/*
 * Follows the consent flow inside and outside the EU, including its failures, by collecting what
 * its callbacks answer. The answer tells whether the flow succeeded, not whether the player
 * agreed; the stored purposes tell that. Settings simulate the region and the faults, and have to
 * be in place before the step that reads them.
 */
#include "drive/sight.h"
#include "services/consent/consent_manager.h"
#include "services/services_test.h"

namespace {

class ConsentTest : public ServicesTest {
protected:
    // Each call of the returned function adds one entry, so the list shows how often an answer
    // came as well as what it was.
    ConsentManager::Answer Record() {
        return [this](bool succeeded) { answers.push_back(succeeded); };
    }

    void AnswerForm(std::string_view button) {
        // Gives the form time to appear before the tap.
        RunSeconds(0.4f);
        Tap(button);
        RunFrames(2);
    }

    std::string Purposes() {
        // This text remains if the callback is not run before GetTcfString returns.
        std::string text = "never answered";
        consent.GetTcfString([&](const std::string& purposes) { text = purposes; });
        return text;
    }

    ConsentManager& consent = ConsentManager::Instance();
    std::vector<bool> answers;
};

TEST_F(ConsentTest, OutsideTheEuTheAnswerComesAtOnceAndOnlyOnce) {
    consent.ShowPrivacyOptions(Record());
    EXPECT_THAT(answers, ElementsAre(true));
    RunSeconds(0.2f);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(consent.isEU);
    EXPECT_EQ(Purposes(), "");
}

TEST_F(ConsentTest, InTheEuTheFormComesOnceAndCanBeOpenedAgain) {
    Set("consent.in_eu", "true");
    consent.ShowPrivacyOptions(Record());
    RunSeconds(0.1f);
    EXPECT_THAT(answers, IsEmpty());
    // A second request while the first still waits: the two together must bring one form and one
    // answer.
    consent.Show(Record());
    AnswerForm("btnRefuse");
    // Refusing counts as success too; the leading 0 in the purposes is what records the refusal.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(consent.isEU);
    EXPECT_EQ(Purposes().front(), '0');

    // Once answered, this call reports at once and opens no form, whereas Show below opens it
    // again.
    consent.ShowPrivacyOptions(Record());
    EXPECT_EQ(answers.size(), 2);
    RunSeconds(0.4f);
    EXPECT_FALSE(drive::IsPresent("btnRefuse"));

    consent.Show(Record());
    AnswerForm("btnConsent");
    EXPECT_EQ(answers.size(), 3);
    EXPECT_EQ(Purposes().front(), '1');
}

TEST_F(ConsentTest, AnUpdateThatRequiresConsentAfterTheAnswerLeavesThePrivacyButtonWorking) {
    consent.ShowPrivacyOptions(Record());
    // Set after the answer has been given but before time passes, so the update under way finds
    // the EU.
    Set("consent.in_eu", "true");
    RunSeconds(0.4f);
    EXPECT_FALSE(drive::IsPresent("btnRefuse"));
    consent.Show(Record());
    AnswerForm("btnConsent");
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(ConsentTest, EitherFailureAnswersFalseAndNotEu) {
    for (const char* failure : {"consent.fail_update", "consent.fail_form"}) {
        Set(failure, "true");
        // Starts from true, so that finding false proves the failure reset it.
        consent.isEU = true;
        consent.ShowPrivacyOptionsTest(Record(), true);
        RunSeconds(0.2f);
        EXPECT_FALSE(consent.isEU);
        Set(failure, "false");
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace
