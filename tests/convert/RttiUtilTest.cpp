/*
 * Tests the registry that creates objects from a qualified class name. It covers how a qualified
 * name is derived from a class name and lookup that ignores case. It also covers creation checked
 * against a required base class. An unknown name or a wrong base raises an exception with a fixed
 * message.
 */
#include "convert/URttiUtil.h"

#include <gtest/gtest.h>

#include "log/UDebugHelper.h"

namespace {

class TBaseThing : public TObject {};
class TGoodThing : public TBaseThing {};
class TOtherThing : public TObject {};

} // namespace

TEST(RttiUtil, QualifiedNamesComeFromTheClassName) {
  // The unit part is the class name with its leading T swapped for U; a name without the T gets
  // both prefixes, as RdfSourceOptions shows.
  EXPECT_EQ(TRttiUtil::QualifiedNameOf("TSqliteWriter"), "USqliteWriter.TSqliteWriter");
  EXPECT_EQ(TRttiUtil::QualifiedNameOf("RdfSourceOptions"), "URdfSourceOptions.TRdfSourceOptions");
}

TEST(RttiUtil, CreatesKnownClassesByNameWithoutCase) {
  TRttiUtil::MakeKnown("UGoodThing.TGoodThing",
                       [] { return std::unique_ptr<TObject>(std::make_unique<TGoodThing>()); });
  ASSERT_TRUE(TRttiUtil::IsKnown("UGoodThing.TGoodThing"));
  // The lower-case name still finds the class registered in mixed case.
  const auto object = TRttiUtil::CreateObject("ugoodthing.tgoodthing");
  EXPECT_NE(dynamic_cast<TGoodThing*>(object.get()), nullptr);
  const auto typed = TRttiUtil::CreateObjectAs<TBaseThing>("UGoodThing.TGoodThing", "TBaseThing");
  EXPECT_NE(typed, nullptr);
}

TEST(RttiUtil, AnUnknownNameIsLoggedAndRaised) {
  TDebugHelper::ClearLog();
  try {
    TRttiUtil::CreateObject("UNothing.TNothing");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Can not find class type: UNothing.TNothing");
  }
  // Before the exception is raised, the failure is also logged at error level.
  EXPECT_NE(TDebugHelper::GetLogText().find("[error]\tCan not find class type: UNothing.TNothing"),
            std::string::npos);
}

TEST(RttiUtil, AClassOfTheWrongBaseRaisesACastError) {
  TRttiUtil::MakeKnown("UOtherThing.TOtherThing",
                       [] { return std::unique_ptr<TObject>(std::make_unique<TOtherThing>()); });
  try {
    TRttiUtil::CreateObjectAs<TBaseThing>("UOtherThing.TOtherThing", "TBaseThing");
    FAIL();
  } catch (const Exception& e) {
    // The message gives the created static type, the requested base and the class actually built.
    EXPECT_EQ(e.Message(), "Cast Error: TObject to TBaseThing, Real type: TOtherThing");
  }
}
