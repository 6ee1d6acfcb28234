// The report of a world without the viewer's scene: every member present, and numbers JSON cannot
// hold written as null.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "host/StateReport.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;
using StateReportTest = engine::testing::EngineTest;

TEST_F(StateReportTest, AnEmptySceneGivesEveryMemberEmptyOrNull) {
  EXPECT_EQ(Json::parse(StateReport::ToJson(std::nullopt)),
            Json::parse(R"({"rows": [], "dialogOpen": false, "loadingDialogs": {"phone": null, "glasses": null},
                            "lastProgress": null, "model": null})"));
}

TEST_F(StateReportTest, ANonFiniteProgressIsWrittenAsNull) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  for (const float progress : {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity}) {
    EXPECT_TRUE(Json::parse(StateReport::ToJson(progress))["lastProgress"].is_null()) << progress;
  }
  EXPECT_EQ(Json::parse(StateReport::ToJson(0.25f))["lastProgress"], 0.25);
}

}  // namespace
}  // namespace host
