// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound and music: the effects, stretches of one combined wave file, and the music menu with its
// pieces played one at a time or all in turn.

#include <filesystem>
#include <string>
#include <vector>

#include "form/context.h"

namespace tressette {

class Suoni : public ParteDelGioco {
  public:
    using ParteDelGioco::ParteDelGioco;

    void Apri_suono(const std::string& suono);
    void suona(int suono);
    void costruiscoMenuMusica();
    void canzoni_Click(int Index);
    void nomusic_Click(int Index);
    void all_Click(int Index);
    void MMC1_Done(int NotifyCode);
    void menu_music_Click();

    // The music pieces found at start-up, by menu index 1..n.
    std::vector<std::filesystem::path> brani;

  private:
    enum class Apertura { Aperto, Illeggibile, Superata };
    Apertura apro(const std::filesystem::path& brano);
    int richieste_ = 0;  // music chosen so far: a later choice supersedes an earlier one
};

}  // namespace tressette
