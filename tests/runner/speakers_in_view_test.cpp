// Nobody speaks off the screen: the whole story, played by the real tesari-headless program from
// a new game to the staff roll by the story's chain of routes (and the groups' other ways by
// their own routes), reports every page with the speaker's box and the camera's view, and every
// page said by somebody with a body is said while the middle of that body is in the view
// (narration and voices without a body have none), and no two speakers of one scene are said from
// the same body box: the balloon of one would point at the other.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "headless_run.h"
#include "temp_folder.h"

namespace {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// The box under that key of a transcript line ("key": [x, y, width, height]); false when the key
// is missing or null.
bool ReadBox(const std::string& line, const std::string& key, Box& out) {
  const size_t at = line.find("\"" + key + "\": [");
  if (at == std::string::npos) return false;
  return std::sscanf(line.c_str() + at + key.size() + 5, "%d, %d, %d, %d", &out.x, &out.y, &out.width,
                     &out.height) == 4;
}

int ReadInt(const std::string& line, const std::string& key) {
  const size_t at = line.find("\"" + key + "\": ");
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 4);
}

// The page's text up to its first line break, for the failure message.
std::string FirstLine(const std::string& line) {
  const size_t at = line.find("\"say\": \"");
  if (at == std::string::npos) return {};
  const size_t from = at + 8;
  size_t to = line.find_first_of("\"\\", from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

bool MiddleInView(const Box& body, const Box& view) {
  const int mx = body.x + body.width / 2, my = body.y + body.height / 2;
  return mx >= view.x && mx < view.x + view.width && my >= view.y && my < view.y + view.height;
}

// The pages of a transcript said off the screen, one line each; bodies counts the pages that
// had a speaker with a body.
std::vector<std::string> PagesOffScreen(const std::string& transcript, int& bodies) {
  std::vector<std::string> off;
  std::istringstream in(transcript);
  std::string line;
  int area = 0, scene = 0, sceneArgument = 0;
  bodies = 0;
  while (std::getline(in, line)) {
    if (line.find("{\"ms\"") != 0) continue;
    if (line.find("\"area\": ") != std::string::npos) area = ReadInt(line, "area");
    if (line.find("\"scene\": ") != std::string::npos) {
      scene = ReadInt(line, "scene");
      sceneArgument = ReadInt(line, "id");
    }
    if (line.find("\"say\": ") == std::string::npos) continue;
    Box body, view;
    if (!ReadBox(line, "body", body)) continue;
    ++bodies;
    if (!ReadBox(line, "view", view) || !MiddleInView(body, view))
      off.push_back("area " + std::to_string(area) + ", scene " + std::to_string(scene) + " (" +
                    std::to_string(sceneArgument) + "), speaker " + std::to_string(ReadInt(line, "speaker")) +
                    ": " + FirstLine(line));
  }
  return off;
}

// The pages of a transcript said from a body box that another speaker of the same scene was
// already given, one line each. A scene or area line starts afresh: a later scene may well put
// somebody else where an earlier one stood.
std::vector<std::string> PagesFromAnotherSpeakersBody(const std::string& transcript) {
  std::vector<std::string> shared;
  std::map<std::tuple<int, int, int, int>, int> speakerOf;
  std::istringstream in(transcript);
  std::string line;
  int area = 0, scene = 0;
  while (std::getline(in, line)) {
    if (line.find("{\"ms\"") != 0) continue;
    const bool says = line.find("\"say\": ") != std::string::npos;
    if (!says && line.find("\"area\": ") != std::string::npos) {
      area = ReadInt(line, "area");
      speakerOf.clear();
    }
    if (line.find("\"scene\": ") != std::string::npos) {
      scene = ReadInt(line, "scene");
      speakerOf.clear();
    }
    Box body;
    if (!says || !ReadBox(line, "body", body)) continue;
    const int speaker = ReadInt(line, "speaker");
    const auto [at, fresh] = speakerOf.emplace(std::make_tuple(body.x, body.y, body.width, body.height), speaker);
    if (!fresh && at->second != speaker)
      shared.push_back("area " + std::to_string(area) + ", scene " + std::to_string(scene) + ", speaker " +
                       std::to_string(speaker) + " from the body of speaker " + std::to_string(at->second) + ": " +
                       FirstLine(line));
  }
  return shared;
}

TEST(SpeakersInView, TheCheckSeesAPageSaidOffTheScreen) {
  int bodies = 0;
  const std::string transcript =
      "{\"ms\": 0, \"step\": 0, \"area\": 50601}\n"
      "{\"ms\": 1, \"step\": 0, \"scene\": 6, \"id\": 0}\n"
      "{\"ms\": 2, \"step\": 0, \"say\": \"in\", \"speaker\": 1, \"plate\": null, \"body\": [100, 100, 240, 560], "
      "\"view\": [0, 0, 6400, 4800], \"thought\": 0}\n"
      "{\"ms\": 3, \"step\": 0, \"say\": \"voice\", \"speaker\": null, \"plate\": null, \"body\": null, "
      "\"view\": [0, 0, 6400, 4800], \"thought\": 0}\n"
      "{\"ms\": 4, \"step\": 0, \"say\": \"off\", \"speaker\": 2, \"plate\": null, \"body\": [6300, 100, 240, 560], "
      "\"view\": [0, 0, 6400, 4800], \"thought\": 0}\n";
  const std::vector<std::string> off = PagesOffScreen(transcript, bodies);
  EXPECT_EQ(bodies, 2);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0], "area 50601, scene 6 (0), speaker 2: off");
}

TEST(SpeakersInView, TheCheckSeesTwoSpeakersSaidFromOneBody) {
  const std::string page = "\"plate\": null, \"view\": [0, 0, 6400, 4800], \"thought\": 0}\n";
  const std::string transcript =
      "{\"ms\": 0, \"step\": 0, \"area\": 909900}\n"
      "{\"ms\": 1, \"step\": 0, \"scene\": 14, \"id\": 0}\n"
      "{\"ms\": 2, \"step\": 0, \"say\": \"wind\", \"speaker\": 7010, \"body\": [100, 100, 400, 400], " + page +
      "{\"ms\": 3, \"step\": 0, \"say\": \"again\", \"speaker\": 7010, \"body\": [100, 100, 400, 400], " + page +
      "{\"ms\": 4, \"step\": 0, \"say\": \"earth\", \"speaker\": 7040, \"body\": [100, 100, 400, 400], " + page +
      "{\"ms\": 5, \"step\": 0, \"say\": \"her\", \"speaker\": 0, \"body\": [100, 100, 280, 560], " + page +
      // A new scene: somebody else may stand where the wind spirit stood.
      "{\"ms\": 6, \"step\": 0, \"scene\": 5, \"id\": 3}\n"
      "{\"ms\": 7, \"step\": 0, \"say\": \"later\", \"speaker\": 7040, \"body\": [100, 100, 400, 400], " + page;
  const std::vector<std::string> shared = PagesFromAnotherSpeakersBody(transcript);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0], "area 909900, scene 14, speaker 7040 from the body of speaker 7010: earth");
}

// One run of the real program; the pages it said off the screen, or from another speaker's body,
// are failures. The count of pages said by somebody with a body.
int CheckRun(const std::string& name, const std::string& args) {
  const auto work = MakeTempFolder("tesari_in_view");
  const auto userDir = work / "user";
  std::filesystem::create_directories(userDir);
  const HeadlessRun run = RunHeadlessIn(userDir, work, name, args);
  std::filesystem::remove_all(work);
  EXPECT_EQ(run.status, 0) << run.error;
  int bodies = 0;
  for (const std::string& page : PagesOffScreen(run.transcript, bodies))
    ADD_FAILURE() << name << ": said off the screen: " << page;
  for (const std::string& page : PagesFromAnotherSpeakersBody(run.transcript))
    ADD_FAILURE() << name << ": said from another speaker's body: " << page;
  return bodies;
}

// A group's route with the command line its "# run:" comment gives.
std::string GroupRun(const std::string& group) {
  const std::string route = std::string(TESARI_ROUTES_DIR) + "/" + group + ".route";
  std::istringstream in(ReadText(route));
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# run: ", 0) == 0) return line.substr(7) + " --route \"" + route + "\"";
  ADD_FAILURE() << route << " has no run line";
  return {};
}

TEST(SpeakersInView, EveryPageOfTheWholeStoryIsSaidInView) {
  const int bodies = CheckRun("chain", std::string("--difficulty 3 --ms 14400000 --route \"") + TESARI_ROUTES_DIR +
                                           "/story/chain.route\"");
  // The story's scenes are talk: most of their pages have somebody on the screen saying them.
  EXPECT_GT(bodies, 500);
}

// The ways through a group that the chain does not take.
TEST(SpeakersInView, EveryPageOfTheOtherWaysIsSaidInView) {
  for (const char* group : {"1-2A", "2-2A", "5-2A"}) CheckRun(group, GroupRun(group));
}

}  // namespace
