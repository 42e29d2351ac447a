/*
 * Turns YAML text into a tree of DataNodes that stands apart from yaml-cpp, and reads typed values
 * out of it. Parse converts the whole document at once; lookups then walk the tree, and the As
 * specialisations check and convert single nodes. A failed lookup or conversion ends in Fail,
 * which throws with the file, line and key. LoadData keeps each parsed file for the rest of the
 * run.
 */
#include "engine/core/data_file.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace fw {

struct YamlConverter {
    std::shared_ptr<const std::string> file_name;

    // Recurses through lists and maps, and all nodes share one file name. A null value matches no
    // branch and stays kEmpty, but still has its line and key for error messages.
    DataNode Convert(const YAML::Node& yaml, const std::string& key) const {
        DataNode node;
        node.file_name_ = file_name;
        // yaml-cpp counts lines from 0.
        node.line_ = yaml.Mark().line + 1;
        node.key_ = key;
        if (yaml.IsScalar()) {
            node.kind_ = DataNode::Kind::kScalar;
            node.scalar_ = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind_ = DataNode::Kind::kList;
            for (const YAML::Node& item : yaml) node.children_.push_back(Convert(item, ""));
        } else if (yaml.IsMap()) {
            node.kind_ = DataNode::Kind::kMap;
            for (const auto& pair : yaml) node.children_.push_back(Convert(pair.second, pair.first.Scalar()));
        }
        return node;
    }
};

DataNode DataNode::Parse(const std::string& yaml, const std::string& file_name) {
    try {
        return YamlConverter{std::make_shared<const std::string>(file_name)}.Convert(YAML::Load(yaml), "");
    } catch (const YAML::Exception& error) {
        // Gives syntax errors the same "file:line:" form as Fail.
        throw Error("{}:{}: {}", file_name, error.mark.line + 1, error.msg);
    }
}

DataNode DataNode::Read(const std::filesystem::path& file) { return Parse(ReadWholeFile(file), file.string()); }

// Searches in file order, so the first of two equal keys wins. List items have an empty key, which
// is why IsMap is tested too.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(children_, key, &DataNode::key_);
    return IsMap() && found != children_.end() ? &*found : nullptr;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* node = Find(key);
    if (!node) Fail(fmt::format("\"{}\" is missing", key));
    return *node;
}

const DataNode& DataNode::At(std::size_t index) const {
    // Index 2 in a list of two reports "expected at least 3 entries".
    if (index >= size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return children_[index];
}

void DataNode::Fail(std::string_view problem) const {
    throw Error("{}:{}: {}{}{}", file_name_ ? *file_name_ : "", line_, key_, key_.empty() ? "" : ": ", problem);
}

template <>
std::string DataNode::As() const {
    // An empty value passes and reads as an empty text.
    if (IsList() || IsMap()) Fail("expected a text");
    return scalar_;
}

template <>
bool DataNode::As() const {
    // Only these exact spellings count, so "yes" or "True" fails, as does a list or map, whose
    // scalar is empty.
    if (scalar_ != "true" && scalar_ != "false") Fail("expected true or false");
    return scalar_ == "true";
}

template <>
int DataNode::As() const {
    const std::optional<int> value = ParseInt(scalar_);
    if (!value) Fail("expected a whole number");
    return *value;
}

template <>
double DataNode::As() const {
    const std::optional<double> value = ParseReal(scalar_);
    if (!value) Fail("expected a number");
    return *value;
}

template <>
float DataNode::As() const {
    return static_cast<float>(As<double>());
}

template <>
Vec2 DataNode::As() const {
    if (size() != 2) Fail("expected [x, y]");
    return {At(0).As<double>(), At(1).As<double>()};
}

template <>
Vec3 DataNode::As() const {
    if (size() != 3) Fail("expected [x, y, z]");
    return {At(0).As<double>(), At(1).As<double>(), At(2).As<double>()};
}

template <>
Color DataNode::As() const {
    const std::optional<Color> color = Color::Parse(scalar_);
    if (!color) Fail("expected a colour as RRGGBB or RRGGBBAA");
    return *color;
}

// Tries each folder from the program's own upwards, leaving out the root: /opt/game/bin/data, then
// /opt/game/data, then /opt/data. The result is kept, but after a throw the next call searches
// again.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        const auto program = std::filesystem::canonical("/proc/self/exe");
        for (auto above = program.parent_path(); above != above.root_path(); above = above.parent_path())
            if (std::filesystem::is_directory(above / "data")) return above / "data";
        throw Error("There is no \"data\" folder above {}", program.string());
    }();
    return folder;
}

const DataNode& LoadData(const std::string& relative_path) {
    static std::mutex mutex;
    static std::map<std::string, DataNode> files;
    // Held while reading, so two threads never parse the same file twice. A file that fails throws
    // before it is stored, and is tried again next time.
    const std::lock_guard lock(mutex);
    auto found = files.find(relative_path);
    if (found == files.end()) {
        DataNode root = DataNode::Parse(ReadWholeFile(DataFolder() / relative_path), "data/" + relative_path);
        found = files.emplace(relative_path, std::move(root)).first;
    }
    // The reference stays valid after the lock is released, because a std::map does not move its
    // entries and none are erased here.
    return found->second;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream and fails only when read, hence the second
    // test.
    if (!stream || std::filesystem::is_directory(file)) throw Error("{}: cannot be read", file.string());
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

}  // namespace fw
