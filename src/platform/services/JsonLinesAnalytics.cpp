/*
 * Turns each report into a line of JSON text in memory and appends the collected text to a file on
 * Flush. The report calls build an object and pass it to Write, which adds the time and serialises
 * it. Errors from Write and Flush both end in Fail, which closes the file, so the next Flush with
 * lines opens it again.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "platform/services/Calendar.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : _path(std::move(file)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    // Has to precede fclose; it may also open the file, or close it through Fail, hence the check
    // after it.
    Flush();
    if (_file) std::fclose(_file);
}

std::filesystem::path JsonLinesAnalytics::BesideSaveFile(const std::filesystem::path& saveFile) {
    return saveFile.parent_path() / kFileName;
}

void JsonLinesAnalytics::ReportEvent(std::string_view name, const AnalyticsProperties& properties) {
    Write({{"type", "event"}, {"name", name}, {"properties", ToJson(properties)}});
}

void JsonLinesAnalytics::SetUserId(std::string_view id) {
    // Kept for later profile lines; those reported before the first call carry an empty user.
    _userId = id;
    Write({{"type", "user"}, {"id", id}});
}

void JsonLinesAnalytics::ReportProfile(const ProfileUpdate& update) {
    Write({{"type", "profile"}, {"user", _userId}, {"attributes", ToJson(update)}});
}

void JsonLinesAnalytics::Fail(const std::string& why) {
    if (!_failed) std::cerr << "analytics: cannot write " << _path.string() << ": " << why << " (further reports dropped quietly)\n";
    _failed = true;
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
}

void JsonLinesAnalytics::Write(nlohmann::json line) {
    try {
        line["at"] = Calendar::Current().Now().Text();
        // Replace rather than throw on text that is not UTF-8: a report is not worth an exception.
        _pending += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        _pending += '\n';
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void JsonLinesAnalytics::Flush() {
    if (_pending.empty()) return;
    if (!_file) {
        std::error_code ec;
        // The error code only keeps this from throwing; a folder that could not be made shows up
        // as the fopen failure below.
        if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
        _file = std::fopen(_path.c_str(), "a");
        if (!_file) {
            // Dropping the lines keeps the buffer from growing while the file cannot be opened.
            _pending.clear();
            return Fail(std::strerror(errno));
        }
    }
    // Without fflush the lines could sit in stdio's buffer, and a full disk might go unnoticed
    // until a later call.
    const bool written = std::fwrite(_pending.data(), 1, _pending.size(), _file) == _pending.size() &&
                         std::fflush(_file) == 0;
    _pending.clear(); // keeps its room for the next frame's lines
    if (!written) Fail(std::strerror(errno));
}

} // namespace engine
