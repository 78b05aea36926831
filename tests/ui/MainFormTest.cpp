/*
 * Checks that the main form's title is the program's name, under a global environment that creates
 * one offscreen QApplication before all tests and destroys it after them.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/UMainForm.h"

namespace {

// One QApplication for the whole binary, on the offscreen platform.
class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    // QApplication keeps references to argc and argv, so they are static to outlive it.
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application.reset(); }

private:
  std::unique_ptr<QApplication> application;
};

const auto* environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

TEST(MainForm, IsTitledAfterTheProgram) {
  TMainForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Kestrelmoor"));
}
