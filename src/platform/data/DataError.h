#pragma once
// The one error bad level data raises: a scene, template or asset file that cannot be turned into
// objects. The message names the file, the object path and the field, so whoever edits the data
// can go straight to the line:
//
//   data/levels/Brindleyard.json: Shop/Tree: field '_maxCount': expected an integer, got "ten"
//
// Nothing that failed is left in the scene: the loader destroys what it had built before throwing.

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
public:
    // `objectPath` and `field` may be empty (a file that is not JSON has neither). `context` says
    // where a template was being placed, so an error inside a shared template points at its user.
    DataError(std::string file, std::string objectPath, std::string field, std::string problem,
              std::string context = {});

    const std::string& file() const { return _file; }
    const std::string& objectPath() const { return _objectPath; }
    const std::string& field() const { return _field; }
    const std::string& problem() const { return _problem; }
    const std::string& context() const { return _context; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
    std::string _problem;
    std::string _context;
};

} // namespace engine
