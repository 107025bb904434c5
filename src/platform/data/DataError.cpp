/*
 * Builds the one-line message, leaving out an empty object path or field, and keeps each part for
 * the accessors.
 */
#include "platform/data/DataError.h"

namespace engine {
namespace {
std::string Compose(const std::string& file, const std::string& objectPath, const std::string& field,
                    const std::string& problem, const std::string& context) {
    std::string out = file;
    if (!objectPath.empty()) out += ": " + objectPath;
    if (!field.empty()) out += ": field '" + field + "'";
    out += ": " + problem;
    // No separator is added, so a context brings its own leading space.
    out += context;
    return out;
}
} // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
DataError::DataError(std::string file, std::string objectPath, std::string field, std::string problem,
                     std::string context)
    : std::runtime_error(Compose(file, objectPath, field, problem, context)), _file(std::move(file)),
      _objectPath(std::move(objectPath)), _field(std::move(field)), _problem(std::move(problem)), _context(std::move(context)) {}

} // namespace engine
