// What the visualization asks about one object: its container, document, part, father and visualization
// father, the current feature, and the son and parent of the current feature.

#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"

namespace {

/// The part that the first root of a document shows: the active shape of a root product, or the root.
QORIPrtPart_var PartOfFirstRoot(QORDocument* document) {
  const auto roots = As<QORIDocRoots>(document);
  if (!roots) return {};
  const auto list = roots->GiveDocRoots();
  if (list.IsEmpty() || !list[1]) return {};
  if (const auto product = As<QORIProduct>(list[1].Get())) {
    QORBaseUnknown_var shape;
    if (FAILED(product->GetShapeRepresentation(shape, nullptr)) || !shape) return {};
    return As<QORIPrtPart>(shape.Get());
  }
  return As<QORIPrtPart>(list[1].Get());
}

}  // namespace

QORZVUIVisuServices::QORZVUIVisuServices(QORBaseUnknown* object) : object_(As<QORISpecObject>(object)) {}

QORIPrtContainer_var QORZVUIVisuServices::Container() const {
  if (!object_) return {};
  const auto container = object_->GetFeatContainer();
  return container ? As<QORIPrtContainer>(container.Get()) : QORIPrtContainer_var();
}

QORDocument* QORZVUIVisuServices::Document() const {
  const auto linkable = As<QORILinkableObject>(object_.Get());
  return linkable ? linkable->GetDocument().Get() : nullptr;
}

QORIPrtPart_var QORZVUIVisuServices::Part() const {
  if (!object_) return {};
  if (const auto container = Container()) {
    const auto part = container->GetPart();
    return part ? As<QORIPrtPart>(part.Get()) : QORIPrtPart_var();
  }
  QORDocument* document = Document();
  return document ? PartOfFirstRoot(document) : QORIPrtPart_var();
}

QORISpecObject_var QORZVUIVisuServices::CurrentFeature() const {
  const auto part = Part();
  return part ? part->GetCurrentFeature() : QORISpecObject_var();
}

QORBaseUnknown_var QORZVUIVisuServices::Father(const QORIID& iid) const {
  if (!object_) return {};
  for (auto father = object_->GetFather(); father; father = father->GetFather())
    if (Answers(father.Get(), iid)) return ObjectOf(father.Get());
  return {};
}

QORBaseUnknown_var QORZVUIVisuServices::VisuFather(const QORIID& iid) const {
  if (!object_) return {};
  QORISpecObject_var current = object_;
  while (true) {
    QORISpecObject_var next = VisuParentOf(current.Get());
    if (!next) next = current->GetFather();
    if (!next) return {};
    if (Answers(next.Get(), iid)) return ObjectOf(next.Get());
    current = next;
  }
}

QORISpecObject_var QORZVUIVisuServices::SonAndParentOfCurrent() const {
  if (!object_) return {};
  QORISpecObject_var below = CurrentFeature();
  QORBaseUnknown* self = object_->GetImpl(0);
  while (below) {
    const auto parent = VisuParentOf(below.Get());
    if (!parent) return {};
    if (parent->GetImpl(0) == self) return below;
    below = parent;
  }
  return {};
}
