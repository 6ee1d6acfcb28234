// The loading dialogs: their text and slider per report, their end and cancel reports, and the
// controller hiding both on either.

#include "app/Dialog/LoadingDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/app/ModelViewerFixture.h"

namespace app {
namespace {

using ::testing::ElementsAre;

// Checks how the loading dialogs react to progress reports and to a cancel. The table test hands
// one value straight to the phone dialog and reads its text, slider, visibility and completion
// event. The other tests request loads of real files, so the reports travel from the loader to the
// phone and the glass dialog. A report of 1 or more raises LoadingCompletedEvent with true, the
// cancel button raises it with false, and after either the controller hides both dialogs.
struct ReportCase {
  std::string name;
  float progress;
  std::string text;
  // True from a progress of 1 upwards: the dialog is then hidden and reports completion.
  bool ends;
};

void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.name; }

class LoadingDialogReportTest : public testing::ModelViewerFixture, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(LoadingDialogReportTest, ShowsTheWholePercentTruncatedAndClosesAtTheEnd) {
  const ReportCase& report = GetParam();
  LoadingDialog& dialog = PhoneDialog();
  // The dialog has to be visible first, or the check that it stays open below 1 would mean
  // nothing.
  controller.ShowLoadingDialog();
  std::vector<bool> ends;
  dialog.LoadingCompletedEvent += engine::Delegate<void(bool)>::Handler([&](bool result) { ends.push_back(result); });

  dialog.OnUpdateProgress(report.progress);
  EXPECT_EQ(dialog._progressText->text, report.text);
  EXPECT_EQ(dialog.gameObject().activeSelf(), !report.ends);
  // Comparing the whole list also rules out a second event for the same report.
  EXPECT_EQ(ends, report.ends ? std::vector<bool>{true} : std::vector<bool>{});
  // The slider is not checked for a NaN, since a NaN compares equal to nothing, not even to
  // another NaN.
  if (!std::isnan(report.progress)) {
    // The slider is clamped while the text is not: 1.2 shows "120 %" with the slider at 1, and
    // -0.5 shows "-50 %" with the slider at 0.
    EXPECT_FLOAT_EQ(dialog._progressSlider->value(), std::clamp(report.progress, 0.0f, 1.0f));
  }
}

// The percentage is cut towards zero, not rounded: 0.999 gives 99.9 and shows 99, and -0.004 gives
// -0.4 and shows 0 without a sign. A NaN shows 0 and leaves the dialog open.
INSTANTIATE_TEST_SUITE_P(Reports, LoadingDialogReportTest,
                         ::testing::Values(ReportCase{"Half", 0.5f, "50 %", false},
                                           ReportCase{"AlmostDone", 0.999f, "99 %", false},
                                           ReportCase{"Done", 1.0f, "100 %", true},
                                           ReportCase{"Beyond", 1.2f, "120 %", true},
                                           ReportCase{"SlightlyBelowZero", -0.004f, "0 %", false},
                                           ReportCase{"BelowZero", -0.5f, "-50 %", false},
                                           ReportCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "0 %", false}),
                         [](const auto& info) { return info.param.name; });

class LoadingDialogTest : public testing::ModelViewerFixture {};

TEST_F(LoadingDialogTest, CancelReportsFalseBeforeTheCancelReachesTheLoaderAndTheControllerHidesBoth) {
  controller.ShowLoadingDialog();
  RunFrames(1);  // the dialogs start and listen
  std::vector<std::string> journal;
  // Notes the state at the moment the event is raised; looking only after the click could not tell
  // whether the dialogs were hidden before the loader was reached.
  PhoneDialog().LoadingCompletedEvent += engine::Delegate<void(bool)>::Handler([&](bool result) {
    journal.push_back(result ? "true" : "false");
    journal.push_back(controller._controllerloadingDialog->activeSelf() ? "phone shown" : "phone hidden");
    journal.push_back(log->Texts().empty() ? "loader not reached" : log->Texts().back());
  });
  Request(models.Box("box.glb", {1, 1, 1}));
  // Emptied so that, inside the handler, an empty log means that the cancel has not reached the
  // loader yet.
  log->Clear();

  PhoneDialog().OnCancelButtonClicked();
  EXPECT_THAT(journal, ElementsAre("false", "phone hidden", "loader not reached"));
  EXPECT_THAT(log->Texts(), ElementsAre("ThrowIfCancellationRequested", "ModelLoadCancel"));
  // The click was on the phone dialog, yet the glass dialog closes with it.
  EXPECT_FALSE(controller._glassloadingDialog->activeSelf());
}

TEST_F(LoadingDialogTest, BothDialogsFollowALoadAndCloseAtItsEndThenReappearAtTheLastValue) {
  Request(models.Box("box.glb", {1, 1, 1}));
  EXPECT_TRUE(controller._controllerloadingDialog->activeSelf());
  EXPECT_TRUE(controller._glassloadingDialog->activeSelf());
  ASSERT_TRUE(RunUntilLoadEnds());
  EXPECT_EQ(PhoneDialog()._progressText->text, "100 %");
  EXPECT_EQ(GlassDialog()._progressText->text, "100 %");
  EXPECT_FALSE(controller._controllerloadingDialog->activeSelf());
  EXPECT_FALSE(controller._glassloadingDialog->activeSelf());

  log->Clear();
  Request(models.Box("second.glb", {1, 1, 1}));
  // Hiding a dialog does not reset it, so it comes back with the values of the load before.
  EXPECT_EQ(GlassDialog()._progressText->text, "100 %") << "until the new load's first report";
  EXPECT_FLOAT_EQ(GlassDialog()._progressSlider->value(), 1.0f);
  ASSERT_TRUE(RunUntilLoadEnds());
  EXPECT_FALSE(controller._glassloadingDialog->activeSelf());
}

TEST_F(LoadingDialogTest, AfterAFailedLoadBothDialogsStayUpUntilCancel) {
  Request(models.Write("broken.fbx", ""));
  ASSERT_TRUE(RunUntilLoadEnds());
  // Extra frames give a late close the chance to show itself before the dialogs are checked.
  RunFrames(3);
  EXPECT_TRUE(controller._controllerloadingDialog->activeSelf());
  EXPECT_TRUE(controller._glassloadingDialog->activeSelf());
  // The load ended in an error without a report of 1, and such a report is what closes the dialogs
  // by themselves.
  EXPECT_NE(PhoneDialog()._progressText->text, "100 %") << "no final report";

  // Here the cancel comes from the glass dialog and after the load has ended; it still closes
  // both.
  GlassDialog().OnCancelButtonClicked();
  EXPECT_FALSE(controller._controllerloadingDialog->activeSelf());
  EXPECT_FALSE(controller._glassloadingDialog->activeSelf());
}

}  // namespace
}  // namespace app
