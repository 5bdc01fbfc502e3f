// The desktop's archive plug-in on libzip. Files are named inside the engine's sandboxed directories;
// an archive whose entry names an absolute path or climbs with ".." is refused whole, before anything is
// written, so that extracting it cannot reach outside the destination.
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/log.hpp"
#include "engine/services.hpp"
#include "vesk/systems/zip.hpp"

namespace vesk {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// An absent member means "documents", and "caches" is another name for "temporary". An unknown
// name gives nullopt, which the operations report as an error instead of falling back to a
// default.
std::optional<engine::Dir> baseDir(const Value& options, const char* member) {
    const std::string name = options.is_object() ? options.value(member, "documents") : "documents";
    if (name == "documents") return engine::Dir::Documents;
    if (name == "temporary" || name == "caches") return engine::Dir::Temporary;
    if (name == "resources") return engine::Dir::Resources;
    return std::nullopt;
}

// Elements that are not text are skipped silently, and an absent member gives an empty result,
// which uncompress takes as all entries. The contains test must come before [], which on a const
// object requires the key to exist.
std::vector<std::string> names(const Value& options, const char* member) {
    std::vector<std::string> out;
    if (!options.is_object() || !options.contains(member) || !options[member].is_array()) return out;
    for (const auto& v : options[member]) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

// An entry that stays below the folder it is extracted into: relative, and no part is "..".
bool staysInside(const std::string& entry) {
    if (entry.empty() || entry.front() == '/' || entry.front() == '\\') return false;
    if (entry.size() > 1 && entry[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // Walks the parts between separators, counting both slashes on any platform. In "a/../b" the
    // second part runs from 2 to 4 and is "..", so the entry is refused; "a/..b" passes, since
    // whole parts are compared.
    while (start <= entry.size()) {
        const std::size_t end = entry.find_first_of("/\\", start);
        const std::size_t stop = end == std::string::npos ? entry.size() : end;
        if (entry.compare(start, stop - start, "..") == 0 && stop - start == 2) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

class ZipArchive : public Plugin {
public:
    // Works synchronously: the listener hears the outcome before call returns. The operations
    // return nullopt on success or the error text, and fill the event's response through a
    // reference. An unknown operation returns at once without telling the listener.
    Value call(const std::string& operation, const Value& arguments, PluginListener listener) override {
        const Value options = arguments.is_array() && !arguments.empty() ? arguments[0] : Value::object();
        Value event = {{"name", "zip"}, {"type", operation}, {"isError", false}, {"response", Value::array()}};
        std::optional<std::string> error;
        if (operation == "compress") {
            error = compress(options, event["response"]);
        } else if (operation == "uncompress") {
            error = uncompress(options, event["response"]);
        } else if (operation == "list") {
            error = list(options, event["response"]);
        } else {
            return nullptr;
        }
        if (error) {
            engine::print("Zip: " + *error);
            event["isError"] = true;
            event["errorMessage"] = *error;
            event["response"] = Value::array();
        }
        if (listener) listener(event);
        return nullptr;
    }

private:
    static std::optional<std::filesystem::path> archivePath(const Value& options) {
        const auto dir = baseDir(options, "zipBaseDir");
        const std::string file = options.is_object() ? options.value("zipFile", "") : "";
        if (!dir || file.empty()) return std::nullopt;
        return engine::files().path(*dir, file);
    }

    // The returned pointer discards the archive on destruction, so an early return in compress
    // drops the entries added so far. The error text is copied before zip_error_fini, which may
    // free it.
    static Archive open(const std::filesystem::path& path, int flags, std::string& error) {
        int code = 0;
        zip_t* raw = zip_open(path.c_str(), flags, &code);
        if (!raw) {
            zip_error_t e;
            zip_error_init_with_code(&e, code);
            error = std::string("cannot open the archive: ") + zip_error_strerror(&e);
            zip_error_fini(&e);
        }
        return Archive(raw, zip_discard);
    }

    static std::optional<std::string> compress(const Value& options, Value& added) {
        const auto target = archivePath(options);
        const auto srcDir = baseDir(options, "srcBaseDir");
        if (!target || !srcDir) return "compress needs zipFile and known base directories";
        std::string error;
        // Starts from an empty archive whatever the file held. The file itself is replaced when
        // zip_close succeeds, so a refused source leaves the old archive in place.
        Archive archive = open(*target, ZIP_CREATE | ZIP_TRUNCATE, error);
        if (!archive) return error;
        for (const std::string& name : names(options, "srcFiles")) {
            const auto source = engine::files().path(*srcDir, name);
            if (!source || !staysInside(name)) return "refused the source file " + name;
            // Just describes the source, from offset 0 to the end of the file (-1). libzip reads
            // the data in zip_close, so the files must stay until then and a read error can
            // surface there.
            zip_source_t* data = zip_source_file(archive.get(), source->c_str(), 0, -1);
            if (!data) return "cannot read " + name;
            // On success the archive owns the source; on failure it must be freed here. A name
            // given twice replaces its earlier entry but appears twice in the response.
            if (zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                zip_source_free(data);
                return "cannot add " + name;
            }
            added.push_back(name);
        }
        // A successful zip_close frees the archive, hence the release below, without which
        // zip_discard would get a dangling pointer. After a failure the archive is still open and
        // its deleter drops it.
        if (zip_close(archive.get()) != 0) return std::string("cannot write the archive: ") + zip_strerror(archive.get());
        archive.release();  // closed
        return std::nullopt;
    }

    // Gathers the whole entry in memory, up to 16384 bytes at a time. zip_fread gives 0 at the end
    // and a negative number on failure; out may then hold part of the content, which uncompress
    // does not write.
    static std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::string& out) {
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
        if (!file) return std::string("cannot read an entry: ") + zip_strerror(archive);
        char buffer[1 << 14];
        zip_int64_t got = 0;
        while ((got = zip_fread(file.get(), buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(got));
        if (got < 0) return std::string("cannot read an entry: ") + zip_file_strerror(file.get());
        return std::nullopt;
    }

    // Two passes: the first checks all names, the unwanted ones too, before the second writes
    // anything. An error in the second pass stops it, and files written up to then stay on the
    // disk although call empties the response.
    static std::optional<std::string> uncompress(const Value& options, Value& written) {
        const auto source = archivePath(options);
        const auto dstDir = baseDir(options, "dstBaseDir");
        if (!source || !dstDir) return "uncompress needs zipFile and known base directories";
        std::string error;
        Archive archive = open(*source, ZIP_RDONLY, error);
        if (!archive) return error;
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        const std::vector<std::string> wanted = names(options, "files");
        std::vector<std::pair<zip_uint64_t, std::string>> entries;
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
            // A name libzip cannot give becomes empty, which staysInside refuses.
            const std::string name = raw ? raw : "";
            if (!staysInside(name)) return "refused the archive: the entry \"" + name + "\" leaves its folder";
            if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
                entries.emplace_back(static_cast<zip_uint64_t>(i), name);
            }
        }
        for (const auto& [index, name] : entries) {
            const auto target = engine::files().path(*dstDir, name);
            if (!target) return "refused the entry " + name;
            std::error_code ec;
            // back() needs a non-empty name, which the first pass has assured. A trailing slash
            // marks a folder, which does not appear in the response.
            if (name.back() == '/') {
                std::filesystem::create_directories(*target, ec);
                continue;
            }
            // An archive need not hold entries for its folders, so the parents are made here.
            std::filesystem::create_directories(target->parent_path(), ec);
            std::string content;
            if (auto failed = readEntry(archive.get(), index, content)) return failed;
            if (!engine::files().write(*dstDir, name, content)) return "cannot write " + name;
            written.push_back(name);
        }
        return std::nullopt;
    }

    // Nothing is extracted, so names that uncompress would refuse are listed too. size is the
    // uncompressed length in bytes, and an entry whose details cannot be read is left out.
    static std::optional<std::string> list(const Value& options, Value& listed) {
        const auto source = archivePath(options);
        if (!source) return "list needs zipFile and a known base directory";
        std::string error;
        Archive archive = open(*source, ZIP_RDONLY, error);
        if (!archive) return error;
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
            listed.push_back({{"file", stat.name ? stat.name : ""}, {"size", stat.size}});
        }
        return std::nullopt;
    }
};

}  // namespace

std::shared_ptr<Plugin> makeZipArchivePlugin() {
    return std::make_shared<ZipArchive>();
}

}  // namespace vesk
