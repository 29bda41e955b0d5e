// The streams of the tessellated-representation container: reading and writing its bytes.

#include "Kivaform/QORZvrPrtCont/QORPLQContStream.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrPrtCont/QORPartPLQVisuAccess.h"

// Moves a part's representation bytes between the container's streams and the access object found
// on its document; nothing is kept here. The one-piece stream asks for a fresh computation when
// written and pushes the stored bytes into the access when read. The direct stream lets the access
// fill the host stream itself and reads nothing back.
QOR_REGISTER(QORPLQContStream).Kind(2).Extends("QORPLQCont").Component("Kivaform").Answers<QORIStream>();
QOR_REGISTER(QORPLQContNewStream).Kind(4).Extends("QORPLQCont").Component("Kivaform").Answers<QORINewStream>();

namespace {

/// A fresh computation of the part's bytes.
constexpr int kFresh = 1;

/// The tessellated access of the container's document.
QORIPLQVisuAccess_var DocumentVisuAccessOf(QORBaseUnknown* container) {
  const auto linkable = As<QORILinkableObject>(container);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  return document ? As<QORIPLQVisuAccess>(document.Get()) : QORIPLQVisuAccess_var();
}

}  // namespace

HRESULT QORPLQContStream::Write(std::unique_ptr<QORStreamArea>& area) {
  // Made before anything can fail, so the caller holds an empty area, not null, even with E_FAIL.
  area = std::make_unique<QORStreamArea>();
  const QORIPLQVisuAccess_var access = DocumentVisuAccessOf(this);
  if (!access) return E_FAIL;
  const std::uint8_t* bytes = nullptr;
  std::uint32_t length = 0;
  HRESULT result = access->GetPLQ(0, bytes, length, kFresh);
  if (SUCCEEDED(result) && length != 0) {
    // The bytes belong to the access and are gone after FreeBuffer, so they are copied first. With
    // length 0 the area stays empty and the access's own status is returned.
    area->SetBuffer(std::vector<std::uint8_t>(bytes, bytes + length));
    result = S_OK;
    access->FreeBuffer();
  }
  return result;
}

HRESULT QORPLQContStream::Read(const QORStreamArea* area) {
  if (!area) return E_FAIL;
  const QORIPLQVisuAccess_var access = DocumentVisuAccessOf(this);
  if (!access) return E_FAIL;
  HRESULT result = S_OK;
  // An access of another class receives no bytes, and the read still answers S_OK.
  if (auto* part = dynamic_cast<QORPartPLQVisuAccess*>(access.Get())) {
    result = part->SetBuffer(area->GetBuffer(), area->GetLength());
    part->SetStoredContainer(As<QORIContainer>(this));
  }
  return result;
}

HRESULT QORPLQContNewStream::WriteIntoStream(QORHostStream* stream) {
  // Read once per process: setting the variable after the first call changes nothing.
  static const bool flat = QORGetEnv("ZVUI_FLAT_PLQ") != nullptr;
  if (flat) return E_NOTIMPL;
  const QORIPLQVisuAccess_var access = DocumentVisuAccessOf(this);
  return access ? access->WriteIntoStream(stream) : E_FAIL;
}

HRESULT QORPLQContNewStream::ReadFromStream(const QORHostStream*) { return E_NOTIMPL; }
