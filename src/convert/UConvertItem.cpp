// Convert item.
#include "convert/UConvertItem.h"

#include <cstdio>

#include "log/ULog.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UDataReader.h"
#include "convert/UDataWriter.h"
#include "convert/UDestOptions.h"
#include "convert/UPartRowDataReader.h"
#include "convert/USourceOptions.h"
#include "convert/UTableStruct.h"
#include "platform/Exception.h"
#include "platform/Text.h"

// The rejected-row file creator lives as long as the item, so BadFileCreator() can be dereferenced
// at any time.
TConvertItem::TConvertItem() : FBadFileCreator(std::make_unique<TBadFileCreator>()) {}

TConvertItem::~TConvertItem() = default;

// Throws until Prepare has taken a reader; after Prepare this may be the row window rather than
// the source's own reader.
TDataReader& TConvertItem::DataReader() const {
  if (!FDataReader)
    throw Exception("TConvertItem: the data reader is not prepared.");
  return *FDataReader;
}

TDataWriter& TConvertItem::DataWriter() const {
  if (!FDataWriter)
    throw Exception("TConvertItem: the data writer is not prepared.");
  return *FDataWriter;
}

void TConvertItem::Prepare() {
  TLogger& log = TLog::Global();
  log.Debug("SourceOptions.PrepareConvert");
  SourceOptions->PrepareConvert();
  log.Debug("SourceOptions.DataReader");
  FDataReader = &SourceOptions->DataReader();

  // Later items of a shared destination keep the writer of the item that
  // prepared it; when the first item failed before that, the next one does.
  if (!DestOptions->SharedDest || DestOptions->IsFirstItem || !FDataWriter) {
    log.Debug("DestOptions.PrepareConvert");
    DestOptions->PrepareConvert();
    log.Debug("DestOptions.DataWriter");
    FDataWriter = &DestOptions->DataWriter();
  }
  // Going through DataWriter() makes a writer that is still missing raise the "not prepared"
  // exception instead of being dereferenced as null.
  TDataWriter& writer = DataWriter();

  log.Debug("ConfigDataReaderWithConvertRowsSelectOptions");
  // The old window is freed only after FDataReader has been pointed back at the source's reader,
  // so the pointer is never left on a destroyed window.
  FRowWindow.reset();
  if (RowsSelectOptions && platform::LowerCase(RowsSelectOptions->LoadRowsType) == "part") {
    // A total of 0 never refuses a skip. With a known total of 10 and SkipRows 10, 10 < 11 holds
    // and the item fails before any row is read.
    const int total = FDataReader->GetTotalRows();
    const int skip = RowsSelectOptions->SkipRows;
    // An estimate may be too low to refuse a skip by.
    if (!FDataReader->IsTotalEstimated() && total > 0 && total < skip + 1)
      throw Exception("Error: Skip rows (" + std::to_string(skip) + ") >= Total rows (" +
                      std::to_string(total) + ")");
    // FRowWindow owns the window, and from here on FDataReader reads through it, so
    // DoAfterDataReaderOpen and the rejected-row file see only the windowed rows.
    FRowWindow =
        std::make_unique<TPartRowDataReader>(*FDataReader, RowsSelectOptions->LoadRows, skip + 1);
    FDataReader = FRowWindow.get();
  }

  if (writer.NeedInitBySourceTableStruct()) {
    log.Debug("FDataWriter.InitBySourceTableStruct");
    writer.InitBySourceTableStruct(SourceOptions->TableStruct());
  }
  // Every item, not only those of a set: "auto detect" date formats are
  // resolved from the sample of the file at hand.
  if (writer.NeedReadSourceSample()) {
    log.Debug("FDataWriter.ReadSourceSample");
    writer.ReadSourceSample(SourceOptions->SelectedSampleRows());
  }
  log.Debug(SourceOptions->GetDescription());
  log.Debug(DestOptions->GetDescription());
  log.Debug(FDataReader->GetInfo());
  log.Debug(GetWriterInfo(writer));
}

void TConvertItem::DoAfterDataReaderOpen() {
  TDataReader& reader = DataReader();
  // Runs after the reader is open because Setup takes the reader's columns.
  FBadFileCreator->Setup(reader);
  const int read = reader.GetColumnCount();
  const int write = GetWriteColumnCount(DataWriter());
  // Extra writer columns are allowed, and only fewer than the reader's fail: 5 read and 4 written
  // raise, while 5 read and 6 written pass.
  if (write < read) {
    char message[256];
    std::snprintf(message, sizeof message,
                  "ReadColumnCount: %d > WriteColumnCount: %d, SourceOptions.SelectedColumnCount: "
                  "%d, SourceOptions.OriginColumnCount: %d. ",
                  read, write, SourceOptions->GetSelectedColumnCount(),
                  SourceOptions->GetOriginColumnCount());
    throw Exception(message);
  }
}

void TConvertItem::BeginWriterWork() {
  DataWriter().BeforeWork();
  FWriterWorking = true;
}

void TConvertItem::EndWriterWork() {
  // The flag is cleared before AfterWork, so AfterWork runs at most once per BeginWriterWork, and
  // an AfterWork that throws is not run again.
  if (!FWriterWorking)
    return;
  FWriterWorking = false;
  DataWriter().AfterWork();
}

bool TConvertItem::WriterAllOrNothing() const {
  return FWriterWorking && FDataWriter && FDataWriter->AllOrNothing();
}

int TConvertItem::DiscardWriterWork() {
  if (!WriterAllOrNothing())
    return 0;
  // Clearing the flag first keeps a later EndWriterWork from running AfterWork on work that has
  // been discarded.
  FWriterWorking = false;
  return FDataWriter->DiscardWork();
}

void TConvertItem::ForgetWriter() {
  FDataWriter = nullptr;
  FWriterWorking = false;
}

bool TConvertItem::NeedConvertData() const {
  return DestOptions->NeedConvertData();
}

int TConvertItem::GetMaxErrors() const {
  // With no misc options the limit is 0, which the misc options define as no limit.
  return MiscOptions ? MiscOptions->ErrorsToAllow : 0;
}
