// Binding a persistent identifier back to its object in a context, and the error of a failed bind.

#include "Host/Features/QOROmbBindServices.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Runtime/QORMetaClass.h"

// QORProxyTarget::Locate recognises this error by its registered class name, so renaming it here
// would turn a target that is merely not found into an error passed on to the caller.
QOR_REGISTER(QORBindError).Base("QORError");

namespace {

constexpr std::uint32_t kParameterRow = 0x20002;
constexpr const char* kSource = "Host/Features/src/QOROmbBindServices";

}  // namespace

// The one message parameter says where the search failed: BindFromContext passes a container name,
// QORBindInterface_B a document identifier.
QORBindError::QORBindError(const QORUnicodeString& container)
    : QORError(kParameterRow, "BindNotFound", "QORHostError") {
  SetNLSParameters({container});
}
QORError_var QORBindError::CloneSelf() const { return QORMake<QORBindError>(*this); }

// Returns an object or throws, so callers need no null test.
QORBaseUnknown_var QOROmbBindServices::BindFromContext(const std::vector<unsigned char>& identifier,
                                                       const QORINamingContext_var& context) {
  HRESULT status = E_FAIL;
  if (context)
    if (QORBaseUnknown_var object = context->FindObject(identifier, nullptr, status)) return object;
  // The container is looked up only to name it in the error; a null context or one of another
  // class gives an empty name.
  auto* container = context ? dynamic_cast<QORContainer*>(context->Identity()) : nullptr;
  const QORString name = container ? container->GetContainerName() : QORString();
  QORThrowError<QORBindError>(kSource, __LINE__, QORUnicodeString(name.c_str()));
}
