// The package of one page: looks its controls up on the host by name. A
// required control that is missing raises "Can not find '…' in '…'"; an
// optional one stays unset; a control of another kind raises the invalid
// cast error.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/Exception.h"
#include "ui/UUIPackage.h"

// A control found under a name is not of the kind the page needs.
namespace kestrel {

class EInvalidCast : public Exception {
public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

} // namespace kestrel

using kestrel::EInvalidCast;

class TPartUIPackage : public TUIPackage {
protected:
  // The control of that name on the host; raises when it is missing.
  template <typename T>
  static T* Find(QWidget& host, const char* name) {
    T* control = FindOptional<T>(host, name);
    if (!control)
      throw Exception("Can not find '" + std::string(name) + "' in '" +
                      host.objectName().toStdString() + "'");
    return control;
  }

  // The control of that name on the host, or nullptr when there is none.
  template <typename T>
  static T* FindOptional(QWidget& host, const char* name) {
    QObject* found = host.findChild<QObject*>(QString::fromLatin1(name));
    if (!found)
      return nullptr;
    T* control = qobject_cast<T*>(found);
    if (!control)
      throw EInvalidCast();
    return control;
  }
};
