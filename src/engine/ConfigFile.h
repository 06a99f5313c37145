#pragma once
// A configuration file of the game (assets/config/*.json) read with required
// fields. Every accessor names the field it reads by its path in the file
// ("mineralsSpawnObj[3].minRow"); the first thing found missing or malformed
// is kept as "<file>: <field>: <what was expected>" and later reads return
// harmless defaults, so a loader reads everything it needs, then asks ok()
// once and refuses a half-read file as a whole.
//
//   engine::ConfigFile file = ...;
//   const auto grid = file.root().Object("NewGridSpawner");
//   const int rows = grid.Int("GridRows", 10, 100000);
//   if (!file.ok()) return Fail(file.error());

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConfigFile {
  public:
    /// A JSON value inside the file, with its path for messages. A node of a
    /// field that was missing or had the wrong type is empty: reading from it
    /// records nothing more and gives defaults.
    class Node {
      public:
        const std::string& path() const { return path_; }
        bool empty() const { return value_ == nullptr; }

        bool Has(std::string_view field) const;
        /// Required members of an object node.
        Node Object(std::string_view field) const;
        Node Array(std::string_view field) const;
        /// Every number has a range that the game can honour: an integer, or
        /// a number, from `min` to `max`, both included.
        int Int(std::string_view field, int min, int max) const;
        float Float(std::string_view field, float min, float max) const;
        std::string String(std::string_view field) const;
        /// An array of integers.
        std::vector<int> IntArray(std::string_view field) const;
        /// An array of texts.
        std::vector<std::string> StringArray(std::string_view field) const;

        /// Elements of an array node (0 for an empty or non-array node).
        std::size_t size() const;
        Node operator[](std::size_t index) const;

        /// Records a problem the caller found with this node's value or one of
        /// its fields ("" for the node itself).
        void Fail(std::string_view field, std::string_view what) const;

      private:
        friend class ConfigFile;
        Node(const ConfigFile* file, const nlohmann::json* value, std::string path)
            : file_(file), value_(value), path_(std::move(path)) {}
        std::string FieldPath(std::string_view field) const;
        // The member, or nullptr after recording it missing (expected `what`).
        const nlohmann::json* Member(std::string_view field, std::string_view what) const;

        const ConfigFile* file_;
        const nlohmann::json* value_;
        std::string path_;
    };

    /// Reads and parses `file`; nullopt with "<file>: <reason>" in `error`
    /// when it cannot be read or is not a JSON object.
    static std::optional<ConfigFile> Load(const std::filesystem::path& file, std::string* error);
    /// The same for text already in memory; `fileName` is used in messages.
    static std::optional<ConfigFile> Parse(std::string_view text, std::string fileName,
                                           std::string* error);

    Node root() const { return Node(this, &doc_, ""); }
    const std::string& fileName() const { return fileName_; }

    /// No problem recorded yet.
    bool ok() const { return error_.empty(); }
    /// The first problem, "<file>: <field>: <what>"; empty while ok().
    const std::string& error() const { return error_; }
    /// Records a problem with a whole-file rule ("" field: the file itself).
    void Fail(std::string_view field, std::string_view what) const;

  private:
    ConfigFile(std::string fileName, nlohmann::json doc)
        : fileName_(std::move(fileName)), doc_(std::move(doc)) {}

    std::string fileName_;
    nlohmann::json doc_;
    mutable std::string error_;
};

}  // namespace engine
