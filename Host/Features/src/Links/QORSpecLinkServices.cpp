// The external links of a container's features: solving them and reading and setting their container and identifier.

#include "Host/Features/QORSpecLinkServices.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"

// Announces every open document to the container again, as if each had just been opened, so that
// it can solve links waiting for one of them. S_OK means that the documents were gone through, not
// that every link was solved.
HRESULT QORSpecLinkServices::ForceSolveExternalLinks(QORIContainer* container) {
  if (!container) return E_POINTER;
  // The links are solved by the container's implementation, so an object that only offers the
  // interface gives E_FAIL.
  auto* links = dynamic_cast<QORContainer*>(container->GetImpl(0));
  if (!links) return E_FAIL;
  for (const QORDocument_var& open : QORDocumentServices::ListOpenDocuments()) links->DocumentOpened(open.Get());
  return S_OK;
}

// Gives the pair that SetExternalLinkFromContainerAndId takes back: the container of the linked
// object and its number there.
HRESULT QORSpecLinkServices::GetContainerAndIdFromExternalLink(const QORISpecObject_var& spec,
                                                               const QORISpecAttrKey_var& key, int index,
                                                               QORBaseUnknown_var& container, std::int32_t& number) {
  // Cleared before any test, so each failure leaves null and 0 and no values from an earlier call.
  container = nullptr;
  number = 0;
  const auto access = As<QORISpecAttrAccess>(spec);
  if (!access || !key) return E_INVALIDARG;
  const QORISpecObject_var target = access->GetSpecObject(key, index);
  const auto linkable = As<QORILinkableObject>(target);
  // A target outside any container has no pair to give, since its number counts only together with
  // a container.
  if (!linkable || !linkable->GetContainer()) return E_FAIL;
  container = linkable->GetContainer();
  number = target->GetUniqueIdentifier();
  return S_OK;
}

// Turns the pair back into an object first and then sets it as an ordinary link, so the target
// must already be present in the container.
HRESULT QORSpecLinkServices::SetExternalLinkFromContainerAndId(const QORISpecObject_var& spec,
                                                               const QORISpecAttrKey_var& key, int index,
                                                               const QORBaseUnknown_var& container,
                                                               std::int32_t number) {
  const auto access = As<QORISpecAttrAccess>(spec);
  if (!access || !key || !container) return E_INVALIDARG;
  // A number of zero or below, or a container that holds no features, finds nothing and ends in
  // E_FAIL with the attribute untouched.
  const QORISpecObject_var target = QORSpecFindByNumber(container.Get(), number);
  if (!target) return E_FAIL;
  return access->SetSpecObject(key, target.Get(), index);
}
