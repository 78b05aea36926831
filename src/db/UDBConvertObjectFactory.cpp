// Database convert object factory.
#include "db/UDBConvertObjectFactory.h"

#include "convert/UDataReader.h"
#include "convert/URttiUtil.h"
#include "db/UDBConnection.h"
#include "db/UUniDBWriter.h"
#include "platform/Exception.h"

// Without a connection the provider name passed on is empty, so the database word is whatever
// NormalizeDBType makes of an empty text.
std::string TDBConvertObjectFactory::GetDBTypeName() const {
  return TRttiUtil::NormalizeDBType(FConnection ? FConnection->ProviderName() : std::string());
}

std::unique_ptr<TDataReader> TDBConvertObjectFactory::NewReader() const {
  // Always raises, naming the database type so the message shows which source was asked for.
  throw Exception("Database sources are not supported: " + GetDBTypeName());
}

std::unique_ptr<TDBWriter> TDBConvertObjectFactory::NewWriter() const {
  // The class is looked up by a name built from the database word and "Writer". Only a
  // TUniDBWriter is given the connection; a writer of any other class is returned without one.
  auto writer = TRttiUtil::CreateObjectAs<TDBWriter>(
      TRttiUtil::DBQualifiedName(GetDBTypeName(), "Writer"), "TDBWriter");
  if (auto* uniWriter = dynamic_cast<TUniDBWriter*>(writer.get()))
    uniWriter->SetConnection(FConnection);
  return writer;
}
