// The importer in its own process: how each way it can end reaches the loader, the confinement it
// runs under, the descriptors it gets, the model data it hands over (skins included), and a cancel
// that ends it within the frame.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <regex>
#include <string>
#include <thread>

#include "engine/import/ImportProcess.h"
#include "engine/import/ImporterMessage.h"
#include "engine/import/ImporterSettings.h"
#include "tests/import/ChildProcesses.h"
#include "tests/import/LoadRecorder.h"
#include "tests/import/Sanitized.h"
#include "tests/import/TestModels.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::TestModels;

// Polls TakeOutcome, which gives nothing until the importer has ended or failed, and yields the
// thread between tries. There is no deadline: a process that never delivers an outcome keeps the
// test here.
ImportProcess::Outcome WaitForOutcome(ImportProcess& process) {
  while (true) {
    if (auto outcome = process.TakeOutcome()) return std::move(*outcome);
    std::this_thread::yield();
  }
}

// A model yields the text "a model" rather than a failure, so comparing the result with an
// expected error fails with a readable difference.
std::string ErrorOf(const ImportProcess::Outcome& outcome) {
  const auto* error = std::get_if<LoadError>(&outcome);
  return error != nullptr ? error->message() : "a model";
}

// Reads up to the end of the stream instead of asking for the size first, because files under
// /proc report a size of zero. A file that cannot be opened reads as empty text.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test may point the loader at an importer of its own and change the limits; the fixture
// puts the real importer and the limits back.
class ImportProcessTest : public ::testing::Test {
 protected:
  // The settings are static and outlive the test, so a changed path or limit would carry over into
  // the next one. The saved values are still alive here, as members are destroyed after the
  // destructor's body.
  ~ImportProcessTest() override {
    ImporterSettings::SetImporterPath(importer);
    ImporterSettings::SetAddressSpaceLimit(addressSpace);
  }

  // A shell script in the importer's place.
  void UseFakeImporter(const std::string& script) {
    // The "#!/bin/sh" line lets the system start the file as a program of its own, just as it
    // starts the real importer.
    const auto path = models.Write("fake-importer", "#!/bin/sh\n" + script + "\n");
    // A file without the execute permission could not be started, and the test would see that
    // error instead of the script's ending.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    ImporterSettings::SetImporterPath(path);
  }

  // Both values are read while the fixture is constructed, before a test body can change the
  // settings.
  const std::filesystem::path importer = ImporterSettings::importerPath();
  const std::uint64_t addressSpace = ImporterSettings::addressSpaceLimit();
  TestModels models;
};

// The script plays the importer, and the error is the whole text the loader must give, not a part
// of it.
struct EndingCase {
  std::string name;
  std::string script;
  std::string error;
};

void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.name; }

// Takes the parameter through WithParamInterface because ImportProcessTest already derives from
// Test; TestWithParam would bring in a second Test base.
class ImporterEndingTest : public ImportProcessTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ImporterEndingTest, BecomesALoadErrorThatSaysHowItEnded) {
  // 256 << 20 is 268,435,456 bytes, the 256 MiB that the memory case expects to read in its error.
  ImporterSettings::SetAddressSpaceLimit(256 << 20);
  UseFakeImporter(GetParam().script);
  // The content does not matter, as the scripts never open the model.
  ImportProcess process(models.Write("model.glb", "x"));
  EXPECT_EQ(ErrorOf(WaitForOutcome(process)), GetParam().error);
}

// The scripts write their messages to descriptor 3: one byte for the kind, then the payload's
// length in four bytes, lowest first, then the payload. In the reported failure octal 013 is 11,
// the length of "Bad header.". The last case announces 64 bytes of model data (octal 100) without
// having written them. With exec, sleep takes over the shell's process, so stopping the importer
// leaves no sleep behind.
INSTANTIATE_TEST_SUITE_P(
    Endings, ImporterEndingTest,
    ::testing::Values(EndingCase{"ACrash", "kill -SEGV $$", "the importer stopped: SIGSEGV"},
                      EndingCase{"AnAbortAfterTheMemoryLimitRefusedAnAllocation",
                                 "printf '\\002\\000\\000\\000\\000' >&3; kill -ABRT $$",
                                 "the importer ran out of memory (its limit is 256 MiB)"},
                      EndingCase{"AFailureItReported", "printf '\\003\\013\\000\\000\\000Bad header.' >&3",
                                 "Bad header."},
                      EndingCase{"AnExitStatus", "exit 3", "the importer ended with status 3"},
                      EndingCase{"AnEndWithoutAWord", "exit 0", "the importer ended without a model"},
                      // The player stops an importer that talks nonsense at once, rather than wait for its end.
                      EndingCase{"AMessageOfNoKnownKind", "printf 'garbage' >&3; exec sleep 60",
                                 "the importer sent a message of an unknown kind"},
                      EndingCase{"AProgressOfTheWrongSize", "printf '\\001\\002\\000\\000\\000ab' >&3; exec sleep 60",
                                 "the importer sent a malformed message"},
                      EndingCase{"ModelDataThatIsNotThere",
                                 "printf '\\004\\010\\000\\000\\000\\100\\000\\000\\000\\000\\000\\000\\000' >&3",
                                 "the importer's model data is damaged: its size is wrong"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ImportProcessTest, AnImporterThatCannotBeStartedIsALoadErrorAtOnce) {
  ImporterSettings::SetImporterPath(models.folder() / "no-importer");
  ImportProcess process(models.Write("model.glb", "x"));
  // One call without a waiting loop: the failure has to be there as soon as the constructor
  // returns.
  const auto outcome = process.TakeOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(ErrorOf(*outcome), "cannot start the importer \"" + (models.folder() / "no-importer").string() +
                                   "\": No such file or directory");
}

TEST_F(ImportProcessTest, TheImporterGetsItsTwoDescriptorsAndNoneOfThePlayers) {
  // Inheritable, as descriptors of libraries often are, and above the importer's own.
  const int opened = ::open("/dev/null", O_RDONLY);
  // F_DUPFD takes the lowest free descriptor from 30 up and leaves close-on-exec off, so an
  // ordinary spawn would pass this one on to the child.
  const int players = ::fcntl(opened, F_DUPFD, 30);
  ::close(opened);
  // The shell looks at its own descriptors under /proc/$$/fd. Status 8 means that one of its two
  // is missing, 9 that the player's came through, and only 0 gives the error text expected below.
  UseFakeImporter("[ -e /proc/$$/fd/3 ] && [ -e /proc/$$/fd/4 ] || exit 8\n[ -e /proc/$$/fd/" +
                  std::to_string(players) + " ] && exit 9\nexit 0");
  ImportProcess process(models.Write("model.glb", "x"));
  EXPECT_EQ(ErrorOf(WaitForOutcome(process)), "the importer ended without a model");
  ::close(players);
}

TEST_F(ImportProcessTest, AGlbClaimingGigabytesEndsAtTheMemoryLimit) {
  if (testing::sanitized) GTEST_SKIP() << "a sanitizer's allocator ends the importer with a status of its own";
  ImporterSettings::SetAddressSpaceLimit(256 << 20);
  std::string claim = "glTF";
  // The GLB header's version and total length, then the length of its first chunk. Both lengths
  // are just under 2 GiB, far beyond the 256 MiB limit, while the file itself holds only 22 bytes.
  const std::uint32_t fields[] = {2, 0x7FFFFFF0, 0x7FFFFF00};
  claim.append(reinterpret_cast<const char*>(fields), sizeof fields);
  ImportProcess process(models.Write("huge.glb", claim + "JSON{}"));
  EXPECT_EQ(ErrorOf(WaitForOutcome(process)), "the importer ran out of memory (its limit is 256 MiB)");
}

// Runs the real importer on a model with the message pipe full, so that it blocks at its first
// progress message, confined and alive, until killed.
TEST_F(ImportProcessTest, TheImporterConfinesItselfBeforeItReadsTheModel) {
  // O_NONBLOCK lets the filling loop below end: a write to a full pipe then fails instead of
  // blocking the test.
  std::array<int, 2> ends{};
  ASSERT_EQ(::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK), 0);
  // Writes this small go in whole or not at all, and 16 divides the page size, so the pipe ends up
  // full to the last byte. The flag is cleared afterwards because the child shares it through its
  // copy of the descriptor, and there the write has to block.
  while (::write(ends[1], "0123456789abcdef", 16) > 0) {
  }
  ::fcntl(ends[1], F_SETFL, 0);
  const int modelData = ::memfd_create("model", MFD_CLOEXEC);
  const std::string model = models.SkinnedBox("box.glb").string();
  // The program's path, the address space it may add in bytes (256 MiB), its CPU seconds and the
  // model. posix_spawn wants pointers to non-const char but does not write through them.
  std::array<char*, 5> arguments{const_cast<char*>(importer.c_str()), const_cast<char*>("268435456"),
                                 const_cast<char*>("7"), const_cast<char*>(model.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 stay open across the exec, while the originals close there through
  // their close-on-exec flags.
  posix_spawn_file_actions_adddup2(&actions, ends[1], ImporterMessage::pipeFd);
  posix_spawn_file_actions_adddup2(&actions, modelData, ImporterMessage::modelFd);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, importer.c_str(), &actions, nullptr, arguments.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The address space is limited last.
  const auto limits = "/proc/" + std::to_string(pid) + "/limits";
  // Captures the soft and the hard limit. A limit not yet set reads "unlimited", which the digits
  // do not match, so the loop below goes on reading.
  const std::regex addressSpace("Max address space +([0-9]+) +([0-9]+) +bytes");
  std::string text;
  std::smatch limit;
  // The bound turns an importer that never limits itself into a failure instead of a hang. The
  // match keeps iterators into text, so text must not change once it is found; the search in the
  // condition ends the loop before another read.
  for (int tries = 0; tries < 10'000'000 && !std::regex_search(text, limit, addressSpace); ++tries) {
    text = ReadText(limits);
    std::this_thread::yield();
  }
  // The soft limit of 7 seconds sends SIGXCPU, and the hard one a second later kills. These lines
  // can be checked in the same text because the address space, limited last, is already in it.
  EXPECT_THAT(text, HasSubstr("Max cpu time              7                    8                    seconds"));
  EXPECT_THAT(text, HasSubstr("Max open files            64                   64                   files"));
  EXPECT_THAT(text, HasSubstr("Max core file size        0                    0                    bytes"));
  // The limit is what the importer may add to the address space it holds at its start.
  ASSERT_FALSE(limit.empty()) << text;
  // With the hard limit as low as the soft one, the importer cannot raise it again.
  EXPECT_EQ(limit[1], limit[2]);
  // Taking the allowance off leaves the size the importer had when it set the limit. Should the
  // limit be below 256 MiB, the unsigned result wraps round to a huge number and fails the
  // comparison with the present size.
  const std::uint64_t atStart = std::stoull(limit[1]) - 268435456;
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  std::uint64_t pages = 0;
  // The first number in statm is the whole address space, counted in pages.
  statm >> pages;
  EXPECT_LE(atStart, pages * ::sysconf(_SC_PAGESIZE));
  EXPECT_THAT(ReadText("/proc/" + std::to_string(pid) + "/status"), HasSubstr("NoNewPrivs:\t1"));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  for (int fd : {ends[0], ends[1], modelData}) ::close(fd);
}

TEST_F(ImportProcessTest, ASkinnedModelArrivesWithItsBonesWeightsAndBindPosesInTheEnginesSpace) {
  ImportProcess process(models.SkinnedBox("skinned.glb"));
  auto outcome = WaitForOutcome(process);
  ASSERT_TRUE(std::holds_alternative<ImportedModel>(outcome)) << ErrorOf(outcome);
  const auto& model = std::get<ImportedModel>(outcome);
  ASSERT_EQ(model.meshes.size(), 1u);
  ASSERT_TRUE(model.meshes[0].skin);
  const auto& skin = *model.meshes[0].skin;
  ASSERT_EQ(skin.bones.size(), 2u);
  for (const auto& bone : skin.bones) {
    ASSERT_GE(bone.node, 0) << bone.name;
    EXPECT_EQ(model.nodes[bone.node].name, bone.name);
  }
  // The order of the bones is left open, so they are told apart by name; the check on "Lower" then
  // makes sure that both are there.
  const auto& upper = skin.bones[0].name == "Upper" ? skin.bones[0] : skin.bones[1];
  const auto& lower = skin.bones[0].name == "Upper" ? skin.bones[1] : skin.bones[0];
  EXPECT_EQ(lower.name, "Lower");
  EXPECT_EQ(model.nodes[lower.node].parent, upper.node);
  // The file's rest position (0, 0, 1) is (0, 0, -1) in the engine's space; its inverse moves by +1.
  EXPECT_EQ(upper.bindPose[3], Vector4(0, 0, 1, 1));
  // An inverse that moves by +2 puts Lower's rest position at z = -2, one beyond its parent's.
  EXPECT_EQ(lower.bindPose[3], Vector4(0, 0, 2, 1));

  const Mesh& mesh = *model.meshes[0].mesh;
  ASSERT_EQ(skin.weights.size(), mesh.vertices.size());
  // Weights name bones by their index in skin.bones, and upper refers into that list, so comparing
  // addresses gives its index.
  const std::uint32_t upperIndex = &upper == &skin.bones[0] ? 0 : 1;
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    const auto& vertex = skin.weights[v];
    EXPECT_FLOAT_EQ(std::accumulate(vertex.weights.begin(), vertex.weights.end(), 0.0f), 1.0f);
    // Vertices above y = 0 follow Upper alone, the others both bones by half. With equal weights
    // either bone may come first, so only the weights are checked there.
    if (mesh.vertices[v].y > 0) {
      EXPECT_EQ(vertex.bones[0], upperIndex);
      EXPECT_THAT(vertex.weights, ElementsAre(1, 0, 0, 0));
    } else {
      EXPECT_THAT(vertex.weights, ElementsAre(0.5f, 0.5f, 0, 0));
    }
  }
}

// The skinned files of Debian's Assimp test models, as other exporters write them.
TEST_F(ImportProcessTest, SkinsOfOtherExportersArriveWhole) {
  for (const char* file : {"glTF2/simple_skin/simple_skin.gltf", "FBX/huesitos.fbx"}) {
    const std::filesystem::path path = std::filesystem::path("/usr/share/assimp/models") / file;
    // A missing package fails the test rather than skipping it.
    ASSERT_TRUE(std::filesystem::exists(path)) << "assimp-testmodels is not installed";
    ImportProcess process(path);
    auto outcome = WaitForOutcome(process);
    ASSERT_TRUE(std::holds_alternative<ImportedModel>(outcome)) << file << ": " << ErrorOf(outcome);
    const auto& model = std::get<ImportedModel>(outcome);
    // Takes the first mesh that has a skin, since a file may also hold meshes without one.
    const auto skinned =
        std::find_if(model.meshes.begin(), model.meshes.end(), [](const auto& entry) { return entry.skin; });
    ASSERT_NE(skinned, model.meshes.end()) << file;
    for (const auto& bone : skinned->skin->bones) EXPECT_GE(bone.node, 0) << file << ": " << bone.name;
    for (const auto& vertex : skinned->skin->weights) {
      const float sum = std::accumulate(vertex.weights.begin(), vertex.weights.end(), 0.0f);
      // A sum of 0 is a vertex that no bone moves. Other sums may miss 1 by the rounding of the
      // division that normalises them.
      EXPECT_TRUE(sum == 0 || std::abs(sum - 1) < 1e-5f) << file << ": " << sum;
    }
  }
}

// Loads through the loader with running frames, unlike the tests above, which hold an
// ImportProcess themselves.
class ImportCancelTest : public testing::EngineTest {
 protected:
  ~ImportCancelTest() override { ImporterSettings::SetImporterPath(importer); }

  const std::filesystem::path importer = ImporterSettings::importerPath();
  TestModels models;
  testing::LoadRecorder load;
};

TEST_F(ImportCancelTest, ACancelKillsTheImporterAndReapsItBeforeTheNextFrameEnds) {
  // With exec the script stays a single process, so the count of one below holds and the kill
  // reaches the sleep itself.
  const auto script = models.Write("sleeping-importer", "#!/bin/sh\nexec sleep 60\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  ImporterSettings::SetImporterPath(script);
  const auto context = load.Load(models.Write("model.glb", "x").string());
  RunFrames(2);
  ASSERT_EQ(testing::ChildProcesses().size(), 1u) << "the importer runs";

  context->cancellationTokenSource.Cancel();
  // The cancel gets this one frame: the process must be gone and the error delivered by its end.
  RunFrames(1);
  EXPECT_THAT(testing::ChildProcesses(), IsEmpty());
  EXPECT_EQ(load.error, "LoadError: The operation was canceled.");
}

}  // namespace
}  // namespace engine
