#include <gmock/gmock.h>

#include "bake/athletes/studio.h"

namespace bake {
namespace {

TEST(Athletes, TablesThatNameWhatIsNotDrawnAreRefusedByLine) {
    const TemporaryFolder folder;
    WriteFile(folder / "art/athletes/style.svg", "<svg/>");
    WriteFile(folder / "art/athletes/wardrobe.svg",
              R"svg(<svg><skin name="0"><attachment name="head"><g/></attachment></skin>
        <attachment name="cap"><g/></attachment><attachment name="sock(foottype_1)"><g/></attachment></svg>)svg");
    WriteFile(folder / "rigs/Athlete/body.xml", R"(<rig><bone name="head"/>
        <layer name="all"><slot name="hat" bone="head"/><slot name="eye_0" bone="head"/></layer></rig>)");
    const auto read = [&](std::string_view costume, std::string_view set) {
        WriteFile(folder / "tables/CostumeData.csv", fmt::format("Key,PartsType,attach_0\n{}\n", costume));
        WriteFile(folder / "tables/CostumeSetData.csv", fmt::format("SkinIdx,Attech_eye,Cos_Acc_Hat\n{}\n", set));
        const Studio studio(folder / "");
    };
    EXPECT_NO_THROW(read("a,ACC_HAT,hat#cap", "0,null,a"));

    const std::array<const char*, 3> cases[] = {
        {"a,ACC_HAT,hat#crown", "0,null,a", "CostumeData.csv:2: the rig has no attachment \"crown\""},
        {"a,ACC_HAT,head#cap", "0,null,a", "CostumeData.csv:2: the rig has no slot \"head\""},
        {"a,ACC_HAT,cap", "0,null,a", "CostumeData.csv:2: \"cap\" is not of the form slot#name"},
        {"a,ACC_SOCKS,hat#sock", "0,null,a", "no attachment \"sock(foottype_2)\""},
        {"a,ACC_HAT,hat#cap", "1,null,a", "CostumeSetData.csv:2: the rig has no skin \"1\""},
        {"a,ACC_HAT,hat#cap", "0,blue,a", "CostumeSetData.csv:2: the rig has no attachment \"blue\""},
        {"a,ACC_HAT,hat#cap", "0,null,b", "CostumeSetData.csv:2: there is no costume \"b\""},
    };
    for (const auto& names : cases) {
        EXPECT_THAT([&] { read(names[0], names[1]); }, testing::ThrowsMessage<Error>(testing::HasSubstr(names[2])));
    }
}

}  // namespace
}  // namespace bake
