// The application layer of converters: the session object factory, the
// session manager and the batch-file creator, all owned.
#pragma once

#include <memory>

#include "app/UApp.h"

class TLogonBatchFileCreator;
class TLogonOption;
class TSessionManager;
class TSessionObjectFactory;

class TConvertApp : public TApp {
public:
  ~TConvertApp() override;

  // slot 6: builds the database side.
  virtual void InitDB() = 0;
  // slot 7: frees what InitDB built.
  virtual void FinalizeDB() = 0;
  // slot 8
  virtual std::unique_ptr<TSessionObjectFactory> CreateSessionObjectFactory() = 0;
  // slot 9: no class of this program reads dates of database sources as ISO texts.
  virtual bool UseIsoDateTimeText() const { return false; }
  // slot 10, 11: the logon options of the two sides; none when absent.
  virtual TLogonOption* GetSourceLogonOption() = 0;
  virtual TLogonOption* GetDestLogonOption() = 0;

  TSessionObjectFactory& SessionObjectFactory() const { return *FSessionObjectFactory; }
  TSessionManager& SessionManager() const { return *FSessionManager; }
  TLogonBatchFileCreator& BatchFileCreator() const { return *FBatchFileCreator; }

protected:
  TConvertApp();

  // The virtual steps of construction: session object factory, database
  // side, stores, batch-file creator, session manager. A failure shows the
  // error report and raises EAbort (a silent abort).
  void Construct();

private:
  std::unique_ptr<TSessionObjectFactory> FSessionObjectFactory;
  std::unique_ptr<TSessionManager> FSessionManager;
  std::unique_ptr<TLogonBatchFileCreator> FBatchFileCreator;
};

// The single application object; raises "TConvertApp not create." when
// there is none.
TConvertApp& ConvertApp();
