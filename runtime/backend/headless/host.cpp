#include "runtime/backend/headless/host.hpp"

#include <fstream>
#include <sstream>

#include "runtime/number_text.hpp"

namespace rt {

HeadlessHost::HeadlessHost(GameFactory factory, std::filesystem::path dataDir, const Manifest& manifest,
                           bool echoLog)
    : factory_(std::move(factory)), dataDir_(std::move(dataDir)), manifest_(manifest) {
  openDataFolder(dataDir_, echoLog);
  manifest_.setLog(log.get());
  setSeed(0);
  makeProgram();
}

HeadlessHost::~HeadlessHost() {
  app_.reset();
  engine_.reset();
}

void HeadlessHost::setSeed(std::uint64_t seed) {
  seed_ = seed;
  random.seed(seed);
  random.pinClockSeed(seed);
}

void HeadlessHost::makeProgram() {
  engine_ = std::make_unique<Engine>(servicesOf(*this, audio), manifest_);
  app_ = factory_(*engine_);
}

void HeadlessHost::restartProgram() {
  app_.reset();
  engine_.reset();
  // What lives only as long as the program starts afresh.
  audio.stopAll();
  scores.clear();
  FakeAds::Mode mode = ads.mode();
  ads = FakeAds();
  ads.setMode(mode);
  setSeed(seed_);
  bool failing = notifications->failing();
  notifications = std::make_unique<Notifications>(dataDir_ / kNotificationsFile);
  notifications->setFailing(failing);
  makeProgram();
}

void loadSoundLengths(FakeAudio& audio, const std::filesystem::path& index) {
  std::ifstream in(index);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, file, seconds;
    if (!(words >> name >> file >> seconds)) continue;
    if (auto s = parseNumber(seconds)) audio.setLength(name, *s);
  }
}

}  // namespace rt
