// Child replaces: one per sub-element of the element to replace (a B-rep access with the B-rep features
// that point at it) and one per aggregated feature that needs a replace of its own.

#include <map>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/src/QORMcoReplaceInterfaces.h"

namespace {

/// Under this many aggregated boxes the children are kept sorted by dimension and label.
constexpr int kSortedBelow = 50;
constexpr int kReplaceThroughInterface = 0;

/// Volumes first, then faces, edges and vertices; within one dimension, the order of the labels.
QORUnicodeString SortKey(const QORIBRepAccess_var& access) {
  const QORCell_var cell = access->GetCell();
  const int dimension = cell ? cell->GetDimension() : -1;
  const int rank = dimension >= 3 ? dimension - 3 : 3 - dimension;
  return QORUnicodeString(std::to_string(rank).c_str()) + access->GetExtendedLabel();
}

/// The B-rep access a child replaces; empty for no child and for an element that is no B-rep access.
QORIBRepAccess_var ReplacedAccessOf(const QORMcoReplaceObject* child) {
  return child ? As<QORIBRepAccess>(child->GetToReplaceElement()) : QORIBRepAccess_var();
}

}  // namespace

HRESULT QORMcoReplaceObject::InitChildrenReplaceObjects(const QORBaseUnknown_var& element, const QORIID*,
                                                        const QORPathElement* path) {
  if (!element) return E_FAIL;
  HRESULT result = E_FAIL;
  try {
    const QORMcoReplaceInterfaces::Aggregate aggregate(element, aggregate_);
    if (!aggregate) return result;
    QORListValQORBaseUnknown_var boxes;
    result = aggregate.GetAggregatedBoxes(boxes);
    if (FAILED(result)) return result;
    const unsigned char sorted = boxes.Size() < kSortedBelow ? 1 : 0;
    for (const QORBaseUnknown_var& entry : boxes) {
      QORMcoReplaceObject_var child;
      if (auto* box = dynamic_cast<QORMcoPointedObject*>(entry.Get())) {
        if (box->GetPointedElement()) child = QORMake<QORMcoReplaceObject>(box, path);
      } else if (entry) {
        child = QORMake<QORMcoReplaceObject>(entry, inverse_, aggregate_, path);
      }
      if (child) AddChild(child.Get(), sorted);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return result;
}

HRESULT QORMcoReplaceObject::AddChild(QORMcoReplaceObject* child, unsigned char sorted) {
  if (!child) return E_FAIL;
  int position = children_.Size() + 1;
  if (sorted == 1) {
    const auto access = ReplacedAccessOf(child);
    if (!access) return E_FAIL;
    const QORUnicodeString key = SortKey(access);
    for (int index = children_.Size(); index >= 1; --index) {
      const auto existing = ReplacedAccessOf(children_[index].Get());
      if (!existing) return E_FAIL;
      if (key < SortKey(existing)) position = index;
    }
  }
  children_.InsertAt(position, QORMcoReplaceObject_var(child));
  child->father_ = this;
  child->replaceMode_ = replaceMode_;
  GetDefaultCallbackManager(this)->AddCallback(
      ForReplaceChangeEvent(), child,
      [child](const char*, QORBaseUnknown*, QORBaseUnknown*) { child->OnReplaceFatherChange(); });
  return S_OK;
}

void QORMcoReplaceObject::UnhookChild(QORMcoReplaceObject* child) {
  if (!child) return;
  GetDefaultCallbackManager(this)->RemoveCallbacksOn(ForReplaceChangeEvent(), child);
  child->father_ = nullptr;
}

HRESULT QORMcoReplaceObject::RemoveChild(const QORMcoReplaceObject* child) {
  const int position = children_.Locate(QORMcoReplaceObject_var(const_cast<QORMcoReplaceObject*>(child)));
  if (position == 0) return S_OK;
  // Held until its callbacks are gone: the list's handle may be the child's last reference.
  const QORMcoReplaceObject_var removed = children_[position];
  children_.RemovePosition(position);
  UnhookChild(removed.Get());
  return S_OK;
}

HRESULT QORMcoReplaceObject::GetChildren(QORListPtrQORMcoReplaceObject& children) const {
  children.RemoveAll();
  for (const QORMcoReplaceObject_var& child : children_)
    if (child) children.Append(child);
  return S_OK;
}

HRESULT QORMcoReplaceObject::GetChildrenToKeep(QORListPtrQORMcoReplaceObject& children, int mode) {
  children.RemoveAll();
  for (const QORMcoReplaceObject_var& child : children_) {
    if (!child) continue;
    bool keep = child->NumberOfReplacePointingElements(mode) != 0;
    for (const QORMcoReplaceObject_var& grandChild : child->children_)
      keep = keep || (grandChild && grandChild->ToKeep(mode));
    if (!keep) continue;
    children.Append(child);
  }
  return S_OK;
}

int QORMcoReplaceObject::ToKeep(int mode) {
  if (NumberOfReplacePointingElements(mode) != 0) return 1;
  for (const QORMcoReplaceObject_var& child : children_)
    if (child && child->ToKeep(mode)) return 1;
  return 0;
}

HRESULT QORMcoReplaceObject::NameChildren() {
  QORList<QORIAlias_var> named;
  std::map<std::wstring, int> seen;
  for (const QORMcoReplaceObject_var& child : children_)
    if (const auto alias = As<QORIAlias>(ReplacedAccessOf(child.Get()))) {
      named.Append(alias);
      ++seen[alias->GetAlias().Str()];
    }
  std::map<std::wstring, int> counters;
  for (const QORIAlias_var& alias : named) {
    const QORUnicodeString name = alias->GetAlias();
    if (seen[name.Str()] < 2) continue;
    const int counter = ++counters[name.Str()];
    alias->SetAlias(name + QORUnicodeString(".") + QORUnicodeString(std::to_string(counter).c_str()));
  }
  return S_OK;
}

int QORMcoReplaceObject::NumberNotReplacedChildren(int mode) {
  int count = 0;
  for (const QORMcoReplaceObject_var& child : children_)
    if (child && child->NumberOfReplacePointingElements(mode) != 0 && !child->GetForReplaceElement(1)) ++count;
  return count;
}

int QORMcoReplaceObject::NumberNotReplacedElements(int mode) {
  return NumberNotReplacedChildren(mode) + (GetForReplaceElement(1) ? 0 : 1);
}

void QORMcoReplaceObject::OnReplaceFatherChange() {
  if (!father_) return;
  const QORPathElement_var path = father_->GetReplacingPathImport(1);
  const QORBaseUnknown_var fatherToReplace = father_->GetToReplaceElement();
  const QORBaseUnknown_var fatherReplacing = father_->GetForReplaceElement(1);
  QORPathElement_var childPath;
  const QORMcoReplaceInterfaces::Aggregate aggregate(fatherToReplace, father_->aggregate_);
  if (fatherReplacing && path && aggregate) {
    QORBaseUnknown_var counterpart;
    aggregate.GetAggregatedReplacingElement(GetToReplaceElement(), fatherReplacing, counterpart);
    // A sub-element that builds no path of its own (the B-rep access objects) takes the path it knows of
    // itself, completed by what the father's path holds above it.
    if (counterpart) QORMcoPathAnalyse::FromElemToPath(counterpart.Get(), path.Get(), childPath);
  }
  forReplacePath_ = childPath;
  parentsCache_.reset();
  ClearComputedOnce();
  GetReplacingPathImport(1);
}

HRESULT QORMcoReplaceObject::MapWithOldMcoReplaceObject(QORMcoReplaceObject* old) {
  if (!old || old->GetToReplaceElement() != GetToReplaceElement()) return E_FAIL;
  if (!old->forReplacePath_) return E_FAIL;
  SetForReplacePath(old->forReplacePath_.Get(), 1);
  if (old->children_.Size() != children_.Size()) return E_FAIL;
  for (int index = 1; index <= children_.Size(); ++index)
    if (children_[index] && old->children_[index])
      if (const HRESULT result = children_[index]->MapWithOldMcoReplaceObject(old->children_[index].Get());
          FAILED(result))
        return result;
  return S_OK;
}

void QORMcoReplaceObject::ReplaceChildren(int recursive) {
  QORListValQORBaseUnknown_var packets;
  QORListValQORBaseUnknown_var olds;
  QORListValQORBaseUnknown_var news;
  for (const QORMcoReplaceObject_var& child : children_) {
    const QORBaseUnknown_var subElement = child ? child->GetToReplaceElement() : QORBaseUnknown_var();
    if (!subElement) continue;
    if (!As<QORIBRepAccess>(subElement))
      child->DoReplace(recursive);
    else
      ReplaceSubElementChild(*child, subElement, packets, olds, news);
  }
  ReplacePackets(packets, olds, news);
  if (oldValue_) ChangePointingsPointedObjects(packets, olds, news);
}

void QORMcoReplaceObject::ReplaceSubElementChild(QORMcoReplaceObject& child, const QORBaseUnknown_var& subElement,
                                                 QORListValQORBaseUnknown_var& packets,
                                                 QORListValQORBaseUnknown_var& olds,
                                                 QORListValQORBaseUnknown_var& news) {
  child.replaceStatus_ = Replaced;
  const QORBaseUnknown_var replacing = child.GetForReplaceElement(1);
  if (replacing) {
    olds.Append(subElement);
    news.Append(replacing);
  }
  const QORListValQORBaseUnknown_var* boxes = child.GetPointingObjects();
  if (!boxes) return;
  const QORListValQORBaseUnknown_var pointingBoxes = *boxes;  // a replace may change the child's boxes
  for (const QORBaseUnknown_var& entry : pointingBoxes) {
    auto* box = dynamic_cast<QORMcoPointingObject*>(entry.Get());
    const QORBaseUnknown_var pointing = box ? box->GetPointingElement() : nullptr;
    if (!pointing) continue;
    if (!replacing) {
      if (IsPointingToReroute(QORUnicodeString(), pointing)) {
        child.replaceStatus_ = NotReplaced;
        return;
      }
      continue;
    }
    if (As<QORIReplacePacket>(pointing)) {
      packets.Append(entry);
      continue;
    }
    RepointSubElementUser(child, *box, pointing, subElement, replacing);
  }
}

/// A user of the sub-element without packet is re-pointed role by role, where the child keeps the pointing.
void QORMcoReplaceObject::RepointSubElementUser(QORMcoReplaceObject& child, const QORMcoPointingObject& box,
                                                const QORBaseUnknown_var& pointing,
                                                const QORBaseUnknown_var& subElement,
                                                const QORBaseUnknown_var& replacing) {
  const auto replace = As<QORIReplace>(pointing);
  if (!replace) return;
  for (int index = 1; index <= box.GetNumberPointedObjects(); ++index) {
    QORUnicodeString role;
    QORMcoPointedObject_var held;
    if (FAILED(box.GetPointedObject(index, role, held))) continue;
    const auto element = held->GetPointedElement();
    if (!IsPointingToReroute(role, pointing) || !element || !SameObject(element, subElement)) continue;
    QORListValQORUnicodeString roles{role};
    QORListValQORBaseUnknown_var pointings{pointing};
    child.GetPointingElemForReplace(roles, pointings, 1, 1, nullptr);
    if (pointings.Size() != 1) continue;
    // Mode 1 sets attributes of features; a B-rep feature's label is rerouted only through its replace.
    if (replaceMode_ != kReplaceThroughInterface) continue;
    QORBaseUnknown_var newElement = replacing;
    replace->Replace(role, newElement, subElement);
  }
}

void QORMcoReplaceObject::ReplacePackets(QORListValQORBaseUnknown_var& packets,
                                         const QORListValQORBaseUnknown_var& olds,
                                         const QORListValQORBaseUnknown_var& news) {
  packets.RemoveDuplicates();
  for (const QORBaseUnknown_var& entry : packets) {
    auto* box = dynamic_cast<QORMcoPointingObject*>(entry.Get());
    const QORBaseUnknown_var pointing = box ? box->GetPointingElement() : nullptr;
    if (!pointing) continue;
    const auto packet = As<QORIReplacePacket>(pointing);
    if (!packet) return;
    QORListValQORUnicodeString roles;
    QORListValQORBaseUnknown_var oldElements;
    QORListValQORBaseUnknown_var newElements;
    for (int index = 1; index <= box->GetNumberPointedObjects(); ++index) {
      QORUnicodeString role;
      QORMcoPointedObject_var held;
      if (FAILED(box->GetPointedObject(index, role, held))) break;
      const auto element = held->GetPointedElement();
      if (!IsPointingToReroute(role, pointing) || !element) continue;
      const int position = olds.Locate(element);
      if (position == 0) {
        // A rerouted sub-element without counterpart: the packet gets no replacement at all.
        roles.RemoveAll();
        oldElements.RemoveAll();
        newElements.RemoveAll();
        break;
      }
      roles.Append(role);
      oldElements.Append(olds[position]);
      newElements.Append(news[position]);
    }
    QORRawCollint results;
    QORListValQORUnicodeString messages;
    packet->ReplacePacket(roles, oldElements, newElements, results, messages);
    modifiedStatus_ = 1;
  }
}

HRESULT QORMcoReplaceObject::ChangePointingsPointedObjects(const QORListValQORBaseUnknown_var& boxes,
                                                           const QORListValQORBaseUnknown_var& olds,
                                                           const QORListValQORBaseUnknown_var& news) {
  constexpr QORTrail trail{"QORMcoReplaceObject::UpdatePointingsPointedObjects"};
  HRESULT result = S_OK;
  for (const QORBaseUnknown_var& entry : boxes) {
    auto* box = dynamic_cast<QORMcoPointingObject*>(entry.Get());
    if (!box) continue;
    for (int index = 1; index <= box->GetNumberPointedObjects(); ++index) {
      QORUnicodeString role;
      QORMcoPointedObject_var held;
      result = box->GetPointedObject(index, role, held);
      if (FAILED(result)) return trail.Fail(1);
      const auto element = held->GetPointedElement();
      if (const int position = element ? olds.Locate(element) : 0; position != 0) {
        result = held->SetPointedElement(news[position].Get());
        if (FAILED(result)) return trail.Fail(2);
      }
    }
  }
  return result;
}
