#pragma once
// A naming context: the container of a document in which persistent names of its features are written and
// found again. It is asked for QORIContainer to list the features.
//
// A member's persistent identifier is the one QORILinkableObject::GetPersistentIdentifier gives: the
// context's container name, a zero byte and the member's number on four bytes, high byte first.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORINamingContext : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINamingContext);

 public:
  /// The member of an identifier when it answers the interface of that name (any member for null).
  /// `status` is S_OK with it, E_NOINTERFACE for a member that does not answer the interface, E_FAIL when
  /// no member has the identifier; the result is null but with S_OK.
  virtual QORBaseUnknown_var FindObject(const std::vector<unsigned char>& identifier, const char* interfaceName,
                                        HRESULT& status) = 0;
  /// The same for the member of a number.
  virtual QORBaseUnknown_var FindObjectByNumber(std::int32_t number, const char* interfaceName, HRESULT& status) = 0;
  /// The members that answer the interface of that name (all for null), in number order.
  virtual QORListValQORBaseUnknown_var ListObjects(const char* interfaceName) = 0;
  /// The number of a member, 0 for what is no member of this context (start-ups included); S_OK, or
  /// E_INVALIDARG for a null object.
  virtual HRESULT GetNumber(const QORBaseUnknown_var& object, std::int32_t& number) = 0;
  /// The identifier of a member; empty, with `status` E_FAIL, for what is no member of this context.
  virtual std::vector<unsigned char> GetIdentifier(const QORBaseUnknown_var& object, HRESULT& status) = 0;
  /// True when the context names nothing.
  virtual bool IsEmpty() = 0;
  /// True when its names last only the session: a copy buffer, or a context in no document.
  virtual bool IsTransient() = 0;
};
using QORINamingContext_var = QORHandle<QORINamingContext>;

/// A naming context that is another's: each operation is passed to the context `Relayed` gives, and
/// without one the answers are those of a context that names nothing (true to both questions).
class QORNamingContextRelay : public QORINamingContext {
 public:
  QORBaseUnknown_var FindObject(const std::vector<unsigned char>& identifier, const char* interfaceName,
                                HRESULT& status) override;
  QORBaseUnknown_var FindObjectByNumber(std::int32_t number, const char* interfaceName, HRESULT& status) override;
  QORListValQORBaseUnknown_var ListObjects(const char* interfaceName) override;
  HRESULT GetNumber(const QORBaseUnknown_var& object, std::int32_t& number) override;
  std::vector<unsigned char> GetIdentifier(const QORBaseUnknown_var& object, HRESULT& status) override;
  bool IsEmpty() override;
  bool IsTransient() override;

 protected:
  /// The context that answers; null when there is none.
  virtual QORINamingContext_var Relayed() = 0;
};
