#pragma once
// What a proxy stands for: the object itself while it is live, and, to find it again once its document
// was closed or the proxy was read back, its document's identifier and file, its container and its
// persistent identifier there. An object that is no linkable object, or has no persistent identifier, is
// found only while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORWeakRef.h"

class QORStreamReader;
class QORStreamWriter;

class QORProxyTarget {
 public:
  /// Points at the object; null points at nothing.
  void Bind(QORBaseUnknown* object);
  /// Points at the object that a record names, which need not live: a document, its file, a container and
  /// a persistent identifier there.
  void Name(std::string docId, QORUnicodeString path, std::string container, std::vector<std::uint8_t> identifier);
  /// True when the target is this object, or the object that its record names.
  bool Designates(QORBaseUnknown* object) const;
  /// True when the target was bound to something, live or not.
  bool IsSet() const { return !live_.IsEmpty() || !identifier_.empty(); }
  /// The document the target lives in, as recorded.
  const std::string& GetDocId() const { return docId_; }
  /// The file of the target's document, as recorded; empty when it had none.
  const QORUnicodeString& GetStorageName() const { return path_; }
  /// Names the object of the same container and persistent identifier in another document instead; the
  /// live object is dropped, so that the target is found in that document only.
  void MoveToDocument(const std::string& docId, const QORUnicodeString& path);

  /// S_OK when the target's document is open and the target is found in it.
  HRESULT IsLoaded() const;
  /// The target asked for the interface; with `mode` 1 its document is opened from its file when needed.
  /// E_FAIL when it cannot be reached, E_NOINTERFACE when it does not answer the interface.
  HRESULT Find(const QORIID& iid, QORBaseUnknown_var& target, int mode) const;

  /// The stamp of an object's last modification and rebuild, as bytes; empty for an object that keeps none.
  static std::vector<std::uint8_t> StampOf(QORBaseUnknown* object);

  void Write(QORStreamWriter& out) const;
  void Read(QORStreamReader& in);

 private:
  /// The live object, or the one its identifier names in its open document; empty otherwise.
  QORBaseUnknown_var Locate() const;

  mutable QORBaseUnknown_WR live_;
  std::string docId_;
  QORUnicodeString path_;
  std::string container_;
  std::vector<std::uint8_t> identifier_;
};
