#include <stdlib.h>

#include "platform/ftp_platz.h"

using namespace polarkreis;

TEST_F(Ftp, UploadArrivesUnderItsWholePathInAsciiMode) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  lege_Ordner_an(server);
  EXPECT_TRUE(hoch(ftp, server, "\"nm=Kühlhaus 3;\"\r\n\"st=\xFC\xDF;\"\r\n"));
  EXPECT_EQ(server.wurzel().lies(kEinstellung), "\"nm=Kühlhaus 3;\"\n\"st=\xFC\xDF;\"\n");
  EXPECT_EQ(server.anzahl("USER monitor"), 1);
  EXPECT_EQ(server.anzahl("TYPE A"), 1);
  EXPECT_EQ(server.anzahl("TYPE I"), 0);
  EXPECT_EQ(server.anzahl("STOR /html/monitoring/K17/K17SETTINGS"), 1);
  EXPECT_EQ(server.anzahl("CWD") + server.anzahl("MKD"), 0);
  EXPECT_TRUE(server.warte_auf("QUIT"));
}

TEST_F(Ftp, LineEndsGoOutAsOneCarriageReturnAndLineFeed) {
  const FtpGegenstelle server({"--raw"});
  ASSERT_TRUE(server.bereit());
  for (const std::string ende : {"\n", "\r\n"}) {
    EXPECT_TRUE(hoch(ftp, server, zeilen(20000, ende), "/a"));
    EXPECT_TRUE(server.wurzel().lies("a") == zeilen(20000, "\r\n"));
  }
  EXPECT_TRUE(hoch(ftp, server, "a\n\nb\r\nc", "/a"));
  EXPECT_EQ(server.wurzel().lies("a"), "a\r\n\r\nb\r\nc");
  EXPECT_TRUE(hoch(ftp, server, "a\rb\r", "/a"));
  EXPECT_EQ(server.wurzel().lies("a"), "a\rb\r");
}

TEST_F(Ftp, OtherModesSendTheBytesAsTheyAre) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  std::string bytes;
  for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i);
  bytes += "a\nb\r\nc\r";
  EXPECT_TRUE(hoch(ftp, server, bytes, "/a", BINAER));
  EXPECT_EQ(server.wurzel().lies("a"), bytes);
  EXPECT_EQ(server.anzahl("TYPE A"), 0);
}

TEST_F(Ftp, ModeOfOneUploadIsNotThatOfTheNext) {
  const FtpGegenstelle server({"--raw"});
  ASSERT_TRUE(server.bereit());
  ordner.schreib("lokal", "a\n");
  const FtpKlient::Griff griff = verbinde(ftp, server);
  EXPECT_TRUE(ftp.FtpPutFileA(griff, ordner.pfad("lokal"), "/1", FtpKlient::ASCII));
  EXPECT_TRUE(ftp.FtpPutFileA(griff, ordner.pfad("lokal"), "/2", BINAER));
  EXPECT_TRUE(ftp.FtpPutFileA(griff, ordner.pfad("lokal"), "/3", FtpKlient::ASCII));
  EXPECT_EQ(server.wurzel().lies("1"), "a\r\n");
  EXPECT_EQ(server.wurzel().lies("2"), "a\n");
  EXPECT_EQ(server.wurzel().lies("3"), "a\r\n");
}

TEST_F(Ftp, DownloadKeepsEveryByteForTheOwnerAlone) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  const std::string bytes = zeilen(3, "\n") + zeilen(3, "\r\n") + std::string("\0\xFF ü", 5);
  server.wurzel().schreib(kEinstellung, bytes);
  EXPECT_EQ(herunter(ftp, server), 0) << ftp.grund();
  EXPECT_EQ(ftp.grund(), "");
  EXPECT_EQ(ordner.lies("kopie"), bytes);
  EXPECT_EQ(modus("kopie"), 0600U);
  EXPECT_EQ(server.anzahl("TYPE A"), 0);
  EXPECT_EQ(server.anzahl("RETR html/monitoring/K17/K17SETTINGS"), 1);
  EXPECT_EQ(server.anzahl("CWD"), 0);
  EXPECT_TRUE(server.warte_auf("QUIT"));
}

TEST_F(Ftp, DownloadClosesAnOpenCopyToOthers) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  server.wurzel().schreib(kEinstellung, "new");
  ordner.schreib("kopie", "old and longer");
  ::chmod(ordner.pfad("kopie").c_str(), 0644);
  EXPECT_EQ(herunter(ftp, server), 0);
  EXPECT_EQ(ordner.lies("kopie"), "new");
  EXPECT_EQ(modus("kopie"), 0600U);
}

TEST_F(Ftp, EmptyFilesGoBothWays) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  EXPECT_TRUE(hoch(ftp, server, "", "/empty"));
  EXPECT_TRUE(server.wurzel().da("empty"));
  EXPECT_EQ(server.wurzel().lies("empty"), "");
  ordner.schreib("kopie", "old");
  EXPECT_EQ(herunter(ftp, server, "empty"), 0) << ftp.grund();
  EXPECT_TRUE(ordner.da("kopie"));
  EXPECT_EQ(ordner.lies("kopie"), "");
}

TEST_F(Ftp, UploadsOfOneConnectionNeedOneLogin) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  ordner.schreib("lokal", "a\r\n");
  const FtpKlient::Griff griff = verbinde(ftp, server);
  ASSERT_NE(griff, 0);
  EXPECT_EQ(server.anzahl("USER"), 1);
  EXPECT_EQ(server.anzahl("QUIT"), 0);
  for (const std::string ziel : {"/1", "/2", "/3"})
    EXPECT_TRUE(ftp.FtpPutFileA(griff, ordner.pfad("lokal"), ziel, FtpKlient::ASCII));
  EXPECT_EQ(server.anzahl("STOR"), 3);
  EXPECT_EQ(server.anzahl("USER"), 1);
  EXPECT_EQ(server.anzahl("QUIT"), 0);
  EXPECT_TRUE(ftp.InternetCloseHandle(griff));
  EXPECT_TRUE(server.warte_auf("QUIT"));
}

TEST_F(Ftp, SixteenUploadsInSixteenConnections) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  lege_Ordner_an(server);
  for (int i = 1; i <= 16; ++i) {
    const std::string name = kOrdner + "/K17ALERT" + std::to_string(i);
    EXPECT_TRUE(hoch(ftp, server, zeilen(i, "\r\n"), "/" + name));
    EXPECT_EQ(server.wurzel().lies(name), zeilen(i, "\n"));
  }
  EXPECT_TRUE(server.warte_auf("QUIT", 16));
  EXPECT_EQ(server.anzahl("USER"), 16);
  EXPECT_EQ(server.anzahl("STOR"), 16);
}

TEST_F(Ftp, PasswordMayHoldAnythingForAnUploadButNotInAnAddress) {
  for (const std::string passwort : {"ge@heim", "ge:heim", "ge/heim", "ge#heim", "1?heim"}) {
    SCOPED_TRACE(passwort);
    const FtpGegenstelle server({}, "monitor", passwort);
    ASSERT_TRUE(server.bereit());
    server.wurzel().schreib(kEinstellung, "new");
    EXPECT_TRUE(hoch(ftp, server, "a\r\n")) << ftp.grund();
    EXPECT_EQ(server.wurzel().lies(kEinstellung), "a\n");
    EXPECT_EQ(server.anzahl("USER"), 1);
    ordner.schreib("kopie", kFrueher);
    EXPECT_EQ(herunter(ftp, server), kAdresse_unbrauchbar);
    expect_nennt(ftp, "@ : / #");
    expect_ohne_Konto(ftp.grund(), server);
    EXPECT_EQ(ordner.lies("kopie"), kFrueher);
    EXPECT_EQ(server.anzahl("USER"), 1);
  }
}

TEST_F(Ftp, NoPartOfAPasswordIsTakenForAServer) {
  const FtpGegenstelle fremd;
  ASSERT_TRUE(fremd.bereit());
  for (const std::string& passwort :
       {"half@" + fremd.host() + "/rest", "half@" + fremd.host() + "#rest",
        "@" + fremd.host() + "/", std::string("21/@x")}) {
    SCOPED_TRACE(passwort);
    const FtpGegenstelle server({}, "monitor", passwort);
    ASSERT_TRUE(server.bereit());
    server.wurzel().schreib(kEinstellung, "new");
    EXPECT_EQ(herunter(ftp, server), kAdresse_unbrauchbar);
    EXPECT_EQ(server.protokoll(), std::vector<std::string>{});
  }
  EXPECT_EQ(fremd.protokoll(), std::vector<std::string>{});
}

TEST_F(Ftp, PercentSignGoesOutInALoginAndIsRefusedInAnAddress) {
  const FtpGegenstelle server({}, "monitor", "ge%41 heim;x=1");
  ASSERT_TRUE(server.bereit());
  EXPECT_TRUE(hoch(ftp, server, "a", "/a"));
  EXPECT_EQ(server.anzahl("PASS ge%41 heim;x=1"), 1);
  EXPECT_EQ(herunter(ftp, server, "a"), kAdresse_unbrauchbar);
  EXPECT_EQ(server.anzahl("PASS"), 1);
}

TEST_F(Ftp, AddressGivesNoCommands) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  server.wurzel().schreib("K", "another file");
  for (const std::string pfad : {"K;type=i", "K;TYPE=d", "K;type=a/x"})
    EXPECT_EQ(herunter(ftp, server, pfad), kAdresse_unbrauchbar) << pfad;
  EXPECT_EQ(server.protokoll(), std::vector<std::string>{});
}

TEST_F(Ftp, UploadPathHoldsAnyCharacter) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  for (const std::string name : {"K 17", "Kühlhaus", "K#1", "K%2017", "K?1", "a;type=d", "[x]@:&+"})
    EXPECT_TRUE(hoch(ftp, server, name, "/" + name)) << name;
  for (const std::string name : {"K 17", "Kühlhaus", "K#1", "K%2017", "K?1", "a;type=d", "[x]@:&+"})
    EXPECT_EQ(server.wurzel().lies(name), name);
  EXPECT_TRUE(hoch(ftp, server, "a", "/./html/..//x"));
  EXPECT_EQ(server.anzahl("STOR /./html/..//x"), 1);
  EXPECT_FALSE(hoch(ftp, server, "a", "/a\r\nDELE /x"));
  EXPECT_EQ(server.anzahl("DELE"), 0);
}

TEST_F(Ftp, DownloadAddressIsTakenAsItIsFormed) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  for (const std::string name : {"K 17", "Kühlhaus", "K#1", "K", "aAb", "a%41b", "html/.x/K"})
    server.wurzel().schreib(name, "content of " + name);
  const auto holt = [&](const std::string& pfad) {
    EXPECT_EQ(herunter(ftp, server, pfad), 0) << pfad;
    return ordner.lies("kopie");
  };
  EXPECT_EQ(holt("K 17"), "content of K 17");
  EXPECT_EQ(holt("Kühlhaus"), "content of Kühlhaus");
  EXPECT_EQ(holt("K#1"), "content of K");
  EXPECT_EQ(holt("a%41b"), "content of aAb");
  EXPECT_EQ(holt("html/../K"), "content of K");
  EXPECT_EQ(server.anzahl("RETR html/../K"), 1);
}

TEST_F(Ftp, WhatIsNoAddressConnectsNowhere) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  server.wurzel().schreib("a", "new");
  ordner.schreib("kopie", kFrueher);
  for (const std::string& adresse :
       {std::string(), std::string("ftp://"), std::string("ftp://:@/html/a"),
        "http://" + server.host() + "/a", server.host() + "/a",
        "file://" + server.wurzel().pfad("a"), std::string("ftp://monitor:geheim@127.0.0.1?:21/a"),
        "ftp://monitor:geheim@" + server.host() + "/a\r\nDELE a"}) {
    EXPECT_NE(ftp.URLDownloadToFileA(adresse, ordner.pfad("kopie")), 0) << adresse;
    EXPECT_NE(ftp.grund(), "");
  }
  EXPECT_EQ(ordner.lies("kopie"), kFrueher);
  EXPECT_EQ(server.protokoll(), std::vector<std::string>{});
}

TEST_F(Ftp, HostIsNothingButAHost) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  const FtpKlient::Griff internet = ftp.InternetOpenA("FTP");
  for (const std::string& host :
       {std::string(), "x:y@" + server.host(), server.host() + "/a", server.host() + "#",
        server.host() + "?", " " + server.host(), server.host() + "\r\n", server.host() + "x"}) {
    EXPECT_EQ(ftp.InternetConnectA(internet, host, "monitor", "geheim"), 0) << host;
    EXPECT_NE(ftp.grund(), "");
  }
  EXPECT_EQ(ftp.InternetConnectA(internet, server.host(), "monitor\r\nDELE a", "geheim"), 0);
  expect_nennt(ftp, "control character");
  EXPECT_EQ(ftp.InternetConnectA(internet, server.host(), "monitor", "geheim\n"), 0);
  EXPECT_EQ(ftp.InternetConnectA(internet, server.host(), "monitor", std::string("geheim\0", 7)),
            0);
  EXPECT_EQ(server.protokoll(), std::vector<std::string>{});
}

TEST_F(Ftp, HandlesAreWhatTheyWereGivenFor) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  ordner.schreib("lokal", "a");
  EXPECT_FALSE(ftp.InternetCloseHandle(0));
  EXPECT_FALSE(ftp.InternetCloseHandle(1));
  EXPECT_EQ(ftp.InternetConnectA(0, server.host(), server.nutzer(), server.passwort()), 0);
  const FtpKlient::Griff internet = ftp.InternetOpenA("FTP");
  const FtpKlient::Griff griff = verbinde(ftp, server);
  EXPECT_EQ(ftp.InternetConnectA(griff, server.host(), server.nutzer(), server.passwort()), 0);
  EXPECT_FALSE(ftp.FtpPutFileA(internet, ordner.pfad("lokal"), "/a", FtpKlient::ASCII));
  EXPECT_FALSE(ftp.FtpPutFileA(0, ordner.pfad("lokal"), "/a", FtpKlient::ASCII));
  expect_nennt(ftp, "no open connection");
  EXPECT_TRUE(ftp.InternetCloseHandle(griff));
  EXPECT_EQ(ftp.grund(), "");
  EXPECT_FALSE(ftp.InternetCloseHandle(griff));
  EXPECT_FALSE(ftp.FtpPutFileA(griff, ordner.pfad("lokal"), "/a", FtpKlient::ASCII));
  EXPECT_TRUE(ftp.InternetCloseHandle(internet));
  EXPECT_EQ(server.anzahl("STOR"), 0);
  EXPECT_EQ(server.anzahl("USER"), 1);
}

TEST_F(Ftp, ClientThatGoesClosesItsConnections) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  {
    CurlFtp klient;
    ASSERT_NE(verbinde(klient, server), 0);
    ASSERT_NE(verbinde(klient, server), 0);
  }
  EXPECT_TRUE(server.warte_auf("QUIT", 2));
}

TEST_F(Ftp, ProxiesOfTheEnvironmentCountForNothing) {
  const FtpGegenstelle server;
  ASSERT_TRUE(server.bereit());
  server.wurzel().schreib("a", "new");
  for (const char* name : {"ftp_proxy", "all_proxy"}) ::setenv(name, "http://127.0.0.1:1", 1);
  EXPECT_EQ(herunter(ftp, server, "a"), 0) << ftp.grund();
  EXPECT_TRUE(hoch(ftp, server, "a", "/b"));
  for (const char* name : {"ftp_proxy", "all_proxy"}) ::unsetenv(name);
}
