// One item of a conversion: the options of a source and a destination (set
// by the session before each item), the reader and writer they prepare, an
// optional row window, and the rejected-row file of the item.
#pragma once

#include <memory>

#include "convert/UBadFileCreator.h"
#include "platform/Object.h"

class TConvertMiscOptions;
class TConvertRowsSelectOptions;
class TDataReader;
class TDataWriter;
class TDestOptions;
class TPartRowDataReader;
class TSourceOptions;

class TConvertItem : public TObject {
public:
  TConvertItem();
  ~TConvertItem() override;

  // The options of the current item (not owned).
  TSourceOptions* SourceOptions = nullptr;
  TDestOptions* DestOptions = nullptr;
  TConvertRowsSelectOptions* RowsSelectOptions = nullptr;
  TConvertMiscOptions* MiscOptions = nullptr;
  // The session has more than one item.
  bool IsMultiItem = false;

  // Prepares the options, takes their reader and writer, applies the row
  // window and hands the source structure (and sample) to the writer.
  void Prepare();
  // Sets up the rejected-row file for the opened reader and checks that the
  // writer has a column for every column of the reader.
  void DoAfterDataReaderOpen();
  bool NeedConvertData() const;
  int GetMaxErrors() const;

  TDataReader& DataReader() const;
  TDataWriter& DataWriter() const;
  TBadFileCreator& BadFileCreator() const { return *FBadFileCreator; }

  // The writer's work: BeforeWork has run and AfterWork has not. A writer
  // shared by several items stays at work from the first item that reaches
  // it to the last item of the set.
  void BeginWriterWork();
  void EndWriterWork();
  // Ends the work of an all-or-nothing writer without storing it; the
  // written rows dropped. Nothing happens (0) for any other writer or when
  // the writer is not at work.
  int DiscardWriterWork();
  // The writer is at work and stores all or nothing.
  bool WriterAllOrNothing() const;
  bool WriterWorking() const { return FWriterWorking; }
  // A new run prepares its writer afresh.
  void ForgetWriter();

private:
  TDataReader* FDataReader = nullptr;
  TDataWriter* FDataWriter = nullptr;
  std::unique_ptr<TPartRowDataReader> FRowWindow;
  std::unique_ptr<TBadFileCreator> FBadFileCreator;
  bool FWriterWorking = false;
};
