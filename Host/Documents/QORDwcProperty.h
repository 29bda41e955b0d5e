#pragma once
// Where a document comes from: the component "QORDwcProperty" answers, by document identifier, the origin
// that the converter which made the document declared (a flag and a text).

#include <string>

#include "Host/Runtime/QORBaseUnknown.h"

class QORIQORBack : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIQORBack);

 public:
  /// S_OK with the declared flag and text; S_FALSE, 0 and an empty text for a document without origin.
  virtual HRESULT GetProperty(const std::string& docId, int& flag, std::string& text) = 0;
};
using QORIQORBack_var = QORHandle<QORIQORBack>;

class QORDwcProperty : public QORIQORBack {
  QOR_CLASS(QORDwcProperty);

 public:
  HRESULT GetProperty(const std::string& docId, int& flag, std::string& text) override;

  /// Records the origin of a document for the life of the process; a flag 0 forgets it.
  static void Declare(const std::string& docId, int flag, const std::string& text);
};
