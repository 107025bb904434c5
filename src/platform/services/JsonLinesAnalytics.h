#pragma once
// The default analytics client: every call becomes one JSON object on its own line, appended to a
// file (analytics.jsonl beside the save file). Nothing leaves the machine; the file is for
// whoever tunes the game. Lines wait in memory until Flush, which the game calls right after each
// commit of the save: the file then never runs ahead of the save it describes, and a crash loses at
// most the lines of the frame in progress, as the save does.
//
// Lines, each with "at" (local time, "dd.MM.yyyy HH:mm:ss", from Calendar::Current()):
//   {"type":"event","name":...,"properties":{...}}
//   {"type":"user","id":...}
//   {"type":"profile","user":...,"attributes":[{"kind":"text|counter|number","name":...,"value":...}]}
//
// The file and its folders are made on the first flush that has lines. A write that fails (disk full, folder not
// writable) is reported once on stderr and dropped; the game goes on, and later writes try again.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/services/AnalyticsClient.h"

namespace engine {

class JsonLinesAnalytics final : public AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file);
    ~JsonLinesAnalytics() override;

    // analytics.jsonl in the folder of `saveFile`.
    static std::filesystem::path BesideSaveFile(const std::filesystem::path& saveFile);

    void ReportEvent(std::string_view name, const AnalyticsProperties& properties) override;
    using AnalyticsClient::ReportEvent;
    void SetUserId(std::string_view id) override;
    void ReportProfile(const ProfileUpdate& update) override;
    void Flush() override;

    const std::filesystem::path& path() const { return _path; }
    // Whether some write has failed since the client was made.
    bool failed() const { return _failed; }

private:
    void Write(nlohmann::json line);
    void Fail(const std::string& why);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    std::string _userId;
    std::string _pending; // lines since the last flush
    bool _failed = false;
};

} // namespace engine
