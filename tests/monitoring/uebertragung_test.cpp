#include "monitoring/uebertragung.h"

#include <gtest/gtest.h>

#include <memory>

#include "ftp_desk.h"

using namespace polarkreis;

namespace {

struct UebertragungTest : testing::Test {
  TempOrdner ordner;
  Meldungen meldungen;
  Ablage ablage{ordner.pfad(), meldungen};
  FtpAttrappe klient;
  std::unique_ptr<Uebertragung> ftp = std::make_unique<Uebertragung>(ablage, klient);

  UebertragungTest() {
    ftp->ID = "K17";
    ftp->setze_Konto({"10.0.0.7", "ftp.example", "op", "secret", "html/monitoring"});
  }
  std::string lokal(const std::string& name) const { return ordner.pfad("FMD_Temp/" + name); }
  static std::string fern(const std::string& name) {
    return "ftp://op:secret@ftp.example/html/monitoring/K17/" + name;
  }
  Uebertragung::Ergebnis hoch(const std::string& name) {
    return ftp->Hoch_laden(Ladeweg::hoch, name);
  }
  Uebertragung::Ergebnis herunter(const std::string& name) {
    return ftp->Hoch_laden(Ladeweg::herunter, name);
  }
  void lege_bereit(const std::string& name, const std::string& inhalt) const {
    ordner.schreib("FMD_Temp/" + name, inhalt);
  }
};

}  // namespace

TEST_F(UebertragungTest, UploadProbesThenConnectsThenSendsInAsciiMode) {
  lege_bereit("K17SETTINGS", "\"nm=x;\"\r\n");
  const auto ergebnis = hoch("K17SETTINGS");
  EXPECT_EQ(klient.rufe, (Zeilen{"URLDownloadToFileA " + fern("K17_INS") + " " + lokal("K17_INS"),
                                 "InternetOpenA FTP", "InternetConnectA 1 ftp.example op secret",
                                 "FtpPutFileA 2 " + lokal("K17SETTINGS") +
                                     " /html/monitoring/K17/K17SETTINGS 1"}));
  EXPECT_TRUE(ergebnis.gut);
  EXPECT_EQ(ergebnis.Dateiname, "K17SETTINGS");
  EXPECT_EQ(ergebnis.Entfernt, "/html/monitoring/K17/K17SETTINGS");
  EXPECT_EQ(ergebnis.weg, Ladeweg::hoch);
  EXPECT_EQ(ergebnis.grund, "");
  EXPECT_EQ(klient.gesendet["/html/monitoring/K17/K17SETTINGS"], "\"nm=x;\"\r\n");
}

TEST_F(UebertragungTest, UploadIsLoggedWithAddressesPathsAndResults) {
  lege_bereit("K17SETTINGS", "x");
  hoch("K17SETTINGS");
  EXPECT_EQ(ftp->List1,
            (Zeilen{fern("K17_INS"), lokal("K17_INS"), "Download = 78",
                    "/html/monitoring/K17/K17SETTINGS", lokal("K17SETTINGS"), "Upload = 1"}));
}

TEST_F(UebertragungTest, FailedUploadIsLoggedWithTheFalseResult) {
  lege_bereit("K17SETTINGS", "x");
  klient.lehnt_ab = true;
  klient.ferne[fern("K17_INS")] = "";
  const auto ergebnis = hoch("K17SETTINGS");
  EXPECT_FALSE(ergebnis.gut);
  EXPECT_NE(ergebnis.grund, "");
  EXPECT_EQ(ftp->List1,
            (Zeilen{fern("K17_INS"), lokal("K17_INS"), "Download = 0",
                    "/html/monitoring/K17/K17SETTINGS", lokal("K17SETTINGS"), "Upload = 0"}));
}

TEST_F(UebertragungTest, DownloadProbesThenFetchesAndOpensNoHandle) {
  klient.ferne[fern("K17_INS")] = "mark";
  klient.ferne[fern("K17SETTINGS")] = "\"nm=y;\"\r\n";
  const auto ergebnis = herunter("K17SETTINGS");
  EXPECT_EQ(klient.rufe,
            (Zeilen{"URLDownloadToFileA " + fern("K17_INS") + " " + lokal("K17_INS"),
                    "URLDownloadToFileA " + fern("K17SETTINGS") + " " + lokal("K17SETTINGS")}));
  EXPECT_EQ(ftp->List1, (Zeilen{fern("K17_INS"), lokal("K17_INS"), "Download = 0",
                                fern("K17SETTINGS"), lokal("K17SETTINGS"), "Download = 0"}));
  EXPECT_TRUE(ergebnis.gut);
  EXPECT_EQ(ergebnis.weg, Ladeweg::herunter);
  EXPECT_EQ(ergebnis.Entfernt, "/html/monitoring/K17/K17SETTINGS");
  EXPECT_EQ(ordner.lies("FMD_Temp/K17SETTINGS"), "\"nm=y;\"\r\n");
}

TEST_F(UebertragungTest, FailedDownloadLeavesTheEarlierCopy) {
  lege_bereit("K17SETTINGS", "earlier");
  klient.fehler = 9;
  const auto ergebnis = herunter("K17SETTINGS");
  EXPECT_FALSE(ergebnis.gut);
  EXPECT_NE(ergebnis.grund, "");
  EXPECT_EQ(ftp->List1.back(), "Download = 9");
  EXPECT_EQ(ordner.lies("FMD_Temp/K17SETTINGS"), "earlier");
}

TEST_F(UebertragungTest, FailedProbeHasNoConsequence) {
  klient.ferne[fern("K17SETTINGS")] = "y";
  EXPECT_TRUE(herunter("K17SETTINGS").gut);
  EXPECT_EQ(ftp->List1[2], "Download = 78");
  EXPECT_EQ(ftp->List1[5], "Download = 0");
}

TEST_F(UebertragungTest, WithoutAConnectionNothingMoreIsLogged) {
  lege_bereit("K17SETTINGS", "x");
  klient.ohne_Verbindung = true;
  const auto ergebnis = hoch("K17SETTINGS");
  EXPECT_FALSE(ergebnis.gut);
  EXPECT_NE(ergebnis.grund, "");
  EXPECT_EQ(ftp->List1, (Zeilen{fern("K17_INS"), lokal("K17_INS"), "Download = 78"}));
  EXPECT_TRUE(klient.rufe_von("FtpPutFileA").empty());
  ftp.reset();
  EXPECT_TRUE(klient.offene.empty());
}

TEST_F(UebertragungTest, WithoutTheLibraryThereIsNoConnection) {
  klient.ohne_Internet = true;
  EXPECT_FALSE(ftp->Connect("h", "u", "p"));
  EXPECT_FALSE(hoch("K17SETTINGS").gut);
  EXPECT_TRUE(klient.rufe_von("FtpPutFileA").empty());
  EXPECT_TRUE(klient.offene.empty());
}

TEST_F(UebertragungTest, HandlesStayOpenUntilTheNextConnect) {
  lege_bereit("K17SETTINGS", "x");
  hoch("K17SETTINGS");
  EXPECT_EQ(klient.offene, (std::set<FtpKlient::Griff>{1, 2}));
  EXPECT_EQ(ftp->hInternet, 1);
  EXPECT_EQ(ftp->hFtp, 2);
  EXPECT_TRUE(klient.rufe_von("InternetCloseHandle").empty());
  klient.rufe.clear();
  hoch("K17SETTINGS");
  EXPECT_EQ(klient.rufe, (Zeilen{"URLDownloadToFileA " + fern("K17_INS") + " " + lokal("K17_INS"),
                                 "InternetCloseHandle 2", "InternetCloseHandle 1",
                                 "InternetOpenA FTP", "InternetConnectA 3 ftp.example op secret",
                                 "FtpPutFileA 4 " + lokal("K17SETTINGS") +
                                     " /html/monitoring/K17/K17SETTINGS 1"}));
  EXPECT_EQ(klient.offene, (std::set<FtpKlient::Griff>{3, 4}));
}

TEST_F(UebertragungTest, DownloadLeavesTheHandlesOfAnUpload) {
  lege_bereit("K17SETTINGS", "x");
  hoch("K17SETTINGS");
  herunter("K17SETTINGS");
  EXPECT_EQ(klient.offene, (std::set<FtpKlient::Griff>{1, 2}));
}

TEST_F(UebertragungTest, HandleOfAConnectThatFailedIsClosedBeforeTheNext) {
  klient.ohne_Verbindung = true;
  EXPECT_FALSE(ftp->Connect("h", "u", "p"));
  klient.ohne_Verbindung = false;
  EXPECT_TRUE(ftp->Connect("h", "u", "p"));
  EXPECT_EQ(klient.offene.size(), 2U);
}

TEST_F(UebertragungTest, DisconnectClosesTheConnectionFirstAndOnlyOnce) {
  ASSERT_TRUE(ftp->Connect("h", "u", "p"));
  klient.rufe.clear();
  ftp->Disconnect();
  ftp->Disconnect();
  EXPECT_EQ(klient.rufe, (Zeilen{"InternetCloseHandle 2", "InternetCloseHandle 1"}));
  EXPECT_EQ(ftp->hInternet, 0);
  EXPECT_EQ(ftp->hFtp, 0);
}

TEST_F(UebertragungTest, ObjectsEndClosesTheHandles) {
  ASSERT_TRUE(ftp->Connect("h", "u", "p"));
  klient.rufe.clear();
  ftp.reset();
  EXPECT_EQ(klient.rufe, (Zeilen{"InternetCloseHandle 2", "InternetCloseHandle 1"}));
}

TEST_F(UebertragungTest, FileUploadNeedsAConnection) {
  lege_bereit("x", "x");
  EXPECT_FALSE(ftp->FileUpload(lokal("x"), "/x", FtpKlient::ASCII));
  ASSERT_TRUE(ftp->Connect("h", "u", "p"));
  EXPECT_TRUE(ftp->FileUpload(lokal("x"), "/x", FtpKlient::ASCII));
  EXPECT_EQ(klient.gesendet["/x"], "x");
}

TEST_F(UebertragungTest, EmptyIDRunsAndFailsSilently) {
  ftp->ID.clear();
  lege_bereit("SETTINGS", "x");
  klient.lehnt_ab = true;
  EXPECT_FALSE(hoch("SETTINGS").gut);
  EXPECT_EQ(ftp->List1, (Zeilen{"ftp://op:secret@ftp.example/html/monitoring//_INS", lokal("_INS"),
                                "Download = 78", "/html/monitoring//SETTINGS", lokal("SETTINGS"),
                                "Upload = 0"}));
}

TEST_F(UebertragungTest, AddressIsNotEscapedAndTheLoginOfAnUploadIsAField) {
  ftp->setze_Konto({"", "h:2121", "a b", "p@x:y/#%", "f"});
  lege_bereit("K17SETTINGS", "x");
  hoch("K17SETTINGS");
  EXPECT_EQ(ftp->List1[0], "ftp://a b:p@x:y/#%@h:2121/f/K17/K17_INS");
  EXPECT_EQ(klient.rufe[2], "InternetConnectA 1 h:2121 a b p@x:y/#%");
}

TEST_F(UebertragungTest, NameThatIsNoFileNameIsRefusedBeforeAnythingIsSent) {
  for (const char* name : {"../x", "a/b", "a\\b", "/etc/x", "..\\x", "/"})
    for (const Ladeweg weg : {Ladeweg::hoch, Ladeweg::herunter}) {
      const auto ergebnis = ftp->Hoch_laden(weg, name);
      EXPECT_FALSE(ergebnis.gut) << name;
      EXPECT_NE(ergebnis.grund, "") << name;
    }
  EXPECT_EQ(klient.rufe, Zeilen{});
  ftp->ID = "../K17";
  EXPECT_FALSE(hoch("../K17SETTINGS").gut);
  EXPECT_FALSE(herunter("x").gut);
  EXPECT_EQ(klient.rufe, Zeilen{});
}

TEST_F(UebertragungTest, TemporaryFolderIsMadeForItsOwnerAlone) {
  const mode_t maske = ::umask(022);
  herunter("K17SETTINGS");
  ::umask(maske);
  EXPECT_EQ(modus(ordner.pfad("FMD_Temp")), 0700U);
  ::chmod(ordner.pfad("FMD_Temp").c_str(), 0755);
  EXPECT_TRUE(ftp->Tempordner_anlegen());
  EXPECT_EQ(modus(ordner.pfad("FMD_Temp")), 0700U);
  EXPECT_EQ(ftp->Tempdatei("K17SETTINGS"), lokal("K17SETTINGS"));
}

TEST_F(UebertragungTest, TemporaryFolderThatIsNoneIsAFailure) {
  ordner.schreib("FMD_Temp", "a file");
  EXPECT_FALSE(ftp->Tempordner_anlegen());
  klient.rufe.clear();
  for (const Uebertragung::Ergebnis& e : {hoch("K17SETTINGS"), herunter("K17SETTINGS")}) {
    EXPECT_FALSE(e.gut);
    EXPECT_NE(e.grund.find("FMD_Temp"), std::string::npos) << e.grund;
  }
  EXPECT_EQ(klient.rufe, Zeilen{});
  EXPECT_EQ(ordner.lies("FMD_Temp"), "a file");
}

TEST_F(UebertragungTest, HostThatIsMoreThanAHostIsRefusedBeforeAnythingIsSent) {
  for (const char* host : {"127.0.0.1/x:2121", "127.0.0.1?", "ftp://ftp.example", "a@b", "a b"}) {
    ftp->FTP_Host = host;
    for (const Uebertragung::Ergebnis& e : {hoch("K17SETTINGS"), herunter("K17SETTINGS")}) {
      EXPECT_FALSE(e.gut);
      EXPECT_NE(e.grund.find("no host name"), std::string::npos) << e.grund;
    }
  }
  EXPECT_EQ(klient.rufe, Zeilen{});
}

TEST_F(UebertragungTest, NoReasonAndNoMessageHoldsTheAccount) {
  klient.ohne_Verbindung = true;
  Zeilen gruende = {hoch("K17SETTINGS").grund, herunter("K17SETTINGS").grund, hoch("a/b").grund};
  klient.ohne_Verbindung = false;
  klient.lehnt_ab = true;
  gruende.push_back(hoch("K17SETTINGS").grund);
  gruende.insert(gruende.end(), meldungen.zeilen().begin(), meldungen.zeilen().end());
  for (const std::string& grund : gruende) {
    EXPECT_EQ(grund.find("secret"), std::string::npos) << grund;
    EXPECT_EQ(grund.find("op:"), std::string::npos) << grund;
  }
}

TEST_F(UebertragungTest, NothingIsRemovedHere) {
  lege_bereit("K17SETTINGS", "x");
  lege_bereit("other", "y");
  hoch("K17SETTINGS");
  herunter("K17ALERT1");
  EXPECT_EQ(ordner.lies("FMD_Temp/K17SETTINGS"), "x");
  EXPECT_EQ(ordner.lies("FMD_Temp/other"), "y");
}
