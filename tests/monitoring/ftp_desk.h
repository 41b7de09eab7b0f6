#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

#include "ftp_attrappe.h"
#include "monitoring/ftp_server.h"
#include "support/temp_folder.h"
#include "support/test_dialog.h"
#include "support/texte.h"

using Zeilen = std::vector<std::string>;

/// Permission bits of a file or folder.
inline unsigned modus(const std::string& pfad) {
  struct stat stand {};
  ::stat(pfad.c_str(), &stand);
  return stand.st_mode & 07777U;
}

/// A quoted line of a file, as the program writes it.
inline std::string zeile(std::string_view text) {
  std::string ganz = "\"";
  for (const char c : text) {
    if (c == '"') ganz += '"';
    ganz += c;
  }
  return ganz + "\"\r\n";
}

/// Quoted lines of a file.
inline std::string zeilen(const Zeilen& texte) {
  std::string ganz;
  for (const std::string& text : texte) ganz += zeile(text);
  return ganz;
}

/// Keeps the steps that it was told, and asks to stop from one of them on.
class FtpFortschritt : public polarkreis::Fortschritt {
 public:
  std::vector<std::pair<int, int>> schritte;
  int halt_ab = 1'000'000;
  bool schritt(std::string_view, int nummer, int anzahl) override {
    schritte.emplace_back(nummer, anzahl);
    return static_cast<int>(schritte.size()) < halt_ab;
  }
};

/// A desk with a data folder of its own, the English captions, the operator's account and a client
/// without a network. The register is empty, and no row is active.
struct FtpDesk {
  explicit FtpDesk(const std::string& sprache = "ENG") : texte(sprache) {
    konto({"10.0.0.7", "ftp.example", "op", "secret", "html/monitoring"});
  }

  TempOrdner ordner;
  polarkreis::Meldungen meldungen;
  polarkreis::Ablage ablage{ordner.pfad(), meldungen};
  Texte texte;
  TestDialog dialog;
  FtpAttrappe klient;
  polarkreis::ftp_server desk{ablage, texte.captions, dialog, klient};

  /// The operator's account: address, host, user, password, folder.
  void konto(const Zeilen& posten) { ordner.schreib("ftp_default.ini", zeilen(posten)); }
  /// A plant in a row, which becomes the active one.
  void anlage(int zeile_, const std::string& ID, const std::string& wahl = "1") {
    desk.FTPSpread.setze(zeile_, polarkreis::Registerspalte::ID, ID);
    desk.FTPSpread.setze(zeile_, polarkreis::Registerspalte::Server_Wahl, wahl);
    desk.FTPSpread.ActiveRow = zeile_;
  }
  const std::string& zelle(int zeile_, polarkreis::Registerspalte spalte) const {
    return desk.FTPSpread.zelle(zeile_, spalte);
  }
  /// The local path of a file of the temporary folder.
  std::string lokal(std::string_view name) const {
    return ordner.pfad("FMD_Temp/" + std::string(name));
  }
  std::string lies(std::string_view name) const {
    return ordner.lies("FMD_Temp/" + std::string(name));
  }
  /// The address under which the operator's account finds a plant's file.
  static std::string adresse(const std::string& ID, const std::string& name) {
    return "ftp://op:secret@ftp.example/html/monitoring/" + ID + "/" + name;
  }
  bool gemeldet(std::string_view text) const {
    for (const std::string& eintrag : meldungen.zeilen())
      if (eintrag.find(text) != std::string::npos) return true;
    return false;
  }
};
