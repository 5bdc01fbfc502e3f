// The optional archive system `zip`, through the "zip" plug-in (on this desktop: libzip, see
// zip_archive.cpp). The operations hand their options to the plug-in unchanged; its listener hears the
// outcome: {name = "zip", type, isError, errorMessage when it failed, response}.
//   compress:   {zipFile, zipBaseDir, srcFiles = [names], srcBaseDir}; response: the names added
//   uncompress: {zipFile, zipBaseDir, dstBaseDir, files = [names] (all when absent)}; response: the names
//               written. An archive with an entry that is absolute or climbs with ".." writes nothing.
//   list:       {zipFile, zipBaseDir}; response: [{file, size}]
// Base directories are "documents" (the default), "temporary" and "resources" (read only).
#pragma once
#include <memory>

#include "vesk/plugins.hpp"

namespace vesk {

std::shared_ptr<Plugin> makeZipArchivePlugin();

class Zip : public PluginSystem {
public:
    Zip() : PluginSystem("zip", "zip") {}
    void compress(const Value& options, PluginListener listener = nullptr) { pass("compress", options, listener); }
    void decompress(const Value& options, PluginListener listener = nullptr) {
        pass("uncompress", options, listener);
    }
    void list(const Value& options, PluginListener listener = nullptr) { pass("list", options, listener); }

private:
    void pass(const std::string& operation, const Value& options, const PluginListener& listener) {
        call(operation, args(options), listener ? guarded(listener) : nullptr);
    }
};

}  // namespace vesk
