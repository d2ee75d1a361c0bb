// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the program keeps: the settings file and the files beside it, the program's own
// folder with its sounds and music. On disk for the real program; in memory on the headless
// platform, so that tests and the simulator touch no disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tressette {

// The settings file's name. Its presence beside the program tells a program that runs among its
// own files (a build) from an installed one.
constexpr const char* kNomeFileConfigurazione = "config.qdt";

class Archivio {
  public:
    virtual ~Archivio() = default;

    // The whole content of a file; nothing when it is missing or cannot be read.
    virtual std::optional<std::string> leggi(const std::filesystem::path& file) const = 0;
    // True when something is there: a file, a folder, even a broken link.
    virtual bool esiste(const std::filesystem::path& percorso) const = 0;
    // Replaces a file atomically: the new text goes to a file beside it, is flushed and renamed
    // over the old one, so that a crash or a full disk leaves the old file or the new one, whole.
    // Returns the reason of a failure, empty on success.
    virtual std::string scrivi(const std::filesystem::path& file, std::string_view testo) = 0;
    // Renames a file, never over something already there; false when it could not.
    virtual bool rinomina(const std::filesystem::path& da, const std::filesystem::path& a) = 0;
    virtual void elimina(const std::filesystem::path& file) = 0;
    // Copies a file into a folder it creates when missing, never over something already there.
    virtual bool copia(const std::filesystem::path& da, const std::filesystem::path& a) = 0;
    // The regular files of a folder, in name order.
    virtual std::vector<std::filesystem::path> elenco(
        const std::filesystem::path& cartella) const = 0;
};

}  // namespace tressette
