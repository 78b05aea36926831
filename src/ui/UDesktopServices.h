// What the windows of the desktop program work with: the destination
// database, the session object factory, the keeper of session files and
// the user's crontab. Nothing here is owned; the application object and
// the window run own them for as long as the windows live.
#pragma once

class TConvertSessionObjectFactory;
class TCrontabStore;
class TDBObjectFactory;
class TSessionManager;

struct TDesktopServices {
  TDBObjectFactory& DBFactory;
  TConvertSessionObjectFactory& SessionFactory;
  TSessionManager& Sessions;
  TCrontabStore& Crontab;
};
