#pragma once
// One node of the replace engine: an element to replace (a feature, or a sub-element of a feature's result
// reached through a B-rep access object), the elements that point at it and under which roles, the
// replacing element once the caller gave its path, the options of the replace, and child replace objects
// for the sub-elements of the element.
//
//   QORMcoReplaceObject replace(oldFeature, &QORIPartReplaceInverse2::IID(), nullptr, nullptr);
//   replace.SetCycleDetection(2);
//   replace.SetPartialReplace(3);
//   replace.SetForReplacePath(newFeaturePath, 1);
//   replace.DoReplace(1);
//   if (replace.GetReplaceStatus(1) != QORMcoReplaceObject::Replaced) ...
//
// The replacing element is searched along its path at most once, and imported into the document of the
// element to replace when it lies elsewhere; every change of the path, of the element to replace, of the
// working context or of the inverse interface clears both results so that the next query computes them.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrReplace/QORListPtrQORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

/// Where a replace object is used: `WithoutChildren` stores the aggregate interface but builds no children.
enum QORMcoReplObjContextOfUse : int { QORMcoReplObjDefaultUse = 0, QORMcoReplObjWithoutChildren = 1 };

class QORZvrInput;

class QORMcoReplaceObject : public QORZvrLeakTracked<QORMcoReplaceObject> {
  QOR_CLASS(QORMcoReplaceObject);

 public:
  /// The values of `GetReplaceStatus`.
  enum Status { NotRun = -1, NotReplaced = 0, Replaced = 1 };

  // QORMcoReplaceObject.cpp: one node of the replace engine.
  /// A node on `element`: its pointing elements come through the replace-inverse interface `inverse` (null:
  /// the feature modeler's inverse links), its sub-element children through the replace-aggregate interface
  /// `aggregate` (null: none); `path` is its working context, or null.
  QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* inverse, const QORIID* aggregate,
                      const QORPathElement* path);
  QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* inverse, const QORIID* aggregate,
                      const QORPathElement* path, QORMcoReplObjContextOfUse use);
  /// A node for an existing pointed box (a sub-element child): no interfaces, no children.
  QORMcoReplaceObject(QORMcoPointedObject* box, const QORPathElement* path);

  // QORMcoReplaceFromInput.cpp: the replace object of a generic edit input.
  /// A node that re-points one attribute of a generic edit input: the element that the input's link
  /// designates, pointed at by the feature holding the attribute, with the sub-element children whose users
  /// depend on that feature. `input` must not be null.
  QORMcoReplaceObject(QORZvrInput* input, const QORPathElement* path);
  QORMcoReplaceObject(const QORMcoReplaceObject&) = delete;
  QORMcoReplaceObject& operator=(const QORMcoReplaceObject&) = delete;

  // QORMcoReplaceObject.cpp
  ~QORMcoReplaceObject() override;
  /// The name of the event dispatched whenever the replacing path changes; the children listen to it.
  static const char* ForReplaceChangeEvent();

  // QORMcoReplaceObject.cpp: options.
  void SetCycleDetection(int mode);
  /// 0 to 3: how pointings whose position cannot be compared are treated.
  void SetPartialReplace(int mode);
  /// 0 re-points through each pointing's replace interface, 1 sets the attribute directly; on the direct
  /// children too.
  void SetReplaceMode(int mode);
  void SetAllowReplaceByNul(int allow, int recursive);
  /// Only the pointings located after `limit` are re-pointed; on every descendant with `recursive`.
  HRESULT SetLimit(const QORBaseUnknown_var& limit, int recursive);
  void SetDevaluateBadLinksAtEnd(int flag);
  void SetReadOnly(int flag);
  /// Elements that the calling operation destroys: skipped among candidates and absorbing features.
  void SetDestroyedElements(const QORListValQORBaseUnknown_var& elements);
  /// The old value passed to the pointings instead of the element to replace.
  void SetToReplaceWithoutRecompute(const QORBaseUnknown_var& element);
  /// The path of the replacing element (null: replace by nothing); with `recompute` the replacing path is
  /// computed at once.
  void SetForReplacePath(const QORPathElement* path, int recompute);
  void SetWorkingContext(const QORPathElement* path);
  void SetToReplacePointedObject(QORMcoPointedObject* box);

  // QORMcoReplacingElement.cpp: the replacing element.
  /// Sets the replacing path as given, without search or import.
  void SetReplacingWithoutRecompute(const QORPathElement* path);

  // QORMcoReplaceObject.cpp: queries.
  /// `Status` of this object, or with `withChildren` of this object and its children.
  int GetReplaceStatus(int withChildren) const;
  /// The replace object this one is a child of, or null.
  QORHandle<QORMcoReplaceObject> GetFather() const;
  QORPathElement_var GetWorkingContext() const;
  QORPathElement_var GetForReplacePath() const;
  QORMcoPointedObject_var GetToReplacePointedObject() const;
  QORBaseUnknown_var GetToReplaceElement() const;
  /// The pointed box's own list of pointing boxes, or null.
  QORListValQORBaseUnknown_var* GetPointingObjects() const;

  // Defined in this header.
  int IsReadOnly() const { return readOnly_; }
  /// -1 before the first replace, 0 nothing changed, 1 at least one link changed.
  int GetModifiedStatus() const { return modifiedStatus_; }
  /// 1 when the end-of-replace check cut at least one link.
  int GetDevaluateBadLinksAtEndStatus() const { return badLinksCut_ ? 1 : 0; }
  const QORIID* GetReplaceInverseInterface() const { return inverse_; }
  const QORIID* GetReplaceAggregateInterface() const { return aggregate_; }
  QORUnicodeString GetMessage() const { return message_; }

  // QORMcoReplacePointings.cpp: pointings.
  /// Builds the pointed box of `element` with its pointing elements and makes it this object's.
  void SetToReplaceElement(const QORBaseUnknown_var& element);
  /// The pointings to re-point under cycle-detection `mode`: refilled with `keepLists` 0, else filtered in
  /// place; `path` (or null) is the replacing path to take for the cycle tests. Always S_OK.
  HRESULT GetPointingElemForReplace(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& pointings,
                                    int mode, int keepLists, const QORPathElement* path);
  int NumberOfReplacePointingElements(int mode);
  /// With `withChildren`, the counts of the direct children are added.
  int NumberOfReplacePointingElements(int mode, int withChildren);
  /// The owners of the pointings to re-point, without duplicates.
  HRESULT GetPublicPointingElemForReplace(QORListValQORBaseUnknown_var& owners, int mode);
  /// The owners of every pointing, unfiltered, without duplicates.
  HRESULT GetPublicPointingElements(QORListValQORBaseUnknown_var& owners);

  // QORMcoReplaceScopes.cpp: scope filters.
  /// Keeps only the pointings that are components of the scope(s); on every descendant with `recursive`.
  HRESULT KeepPointingsBelongingTo(const QORBaseUnknown_var& scope, int recursive);
  HRESULT KeepPointingsBelongingTo(const QORListValQORBaseUnknown_var& scopes, int recursive);
  HRESULT KeepPointingsBelongingTo(const QORSysSimpleHashTable* table, int recursive);
  /// Removes the pointings that are components of the scope.
  HRESULT RemovePointingsBelongingTo(const QORBaseUnknown_var& scope, int recursive);
  HRESULT RemovePointingsBelongingTo(const QORSysSimpleHashTable* table, int recursive);

  // QORMcoReplaceRun.cpp: running.
  /// Replaces the element alone, without its children.
  HRESULT Replace(QORBaseUnknown_var& element);
  /// The same, answering the replacing element.
  QORBaseUnknown_var Replace();
  /// Checks `element` against every pointing and re-points them to it.
  HRESULT ReplaceBy(const QORBaseUnknown_var& element);
  /// Sets the for-replace path, replaces, and answers the replacing element: E_FAIL when there is none.
  HRESULT ReplaceBy(const QORPathElement* path, QORBaseUnknown_var& element);
  /// 1 when the element's own replace succeeded; with `recursive`, the children run after it.
  int DoReplace(int recursive);
  /// Empties the links of the element's pointings that lie before it: the number of links cut.
  int BreakPointingBadLink();

  // QORMcoReplaceChildren.cpp: children.
  HRESULT InitChildrenReplaceObjects(const QORBaseUnknown_var& element, const QORIID* aggregate,
                                     const QORPathElement* path);
  /// `sorted` 1 keeps sub-element children in the order of their dimension and label.
  HRESULT AddChild(QORMcoReplaceObject* child, unsigned char sorted);
  HRESULT RemoveChild(const QORMcoReplaceObject* child);
  /// The children, in handles.
  HRESULT GetChildren(QORListPtrQORMcoReplaceObject& children) const;
  HRESULT GetChildrenToKeep(QORListPtrQORMcoReplaceObject& children, int mode);
  int ToKeep(int mode);
  /// Gives the children's sub-elements that share a name the suffixes ".1", ".2"...
  HRESULT NameChildren();
  /// The children with pointings to re-point and no replacing element.
  int NumberNotReplacedChildren(int mode);
  int NumberNotReplacedElements(int mode);
  /// Takes over the replacing path of an earlier object on the same element, children included.
  HRESULT MapWithOldMcoReplaceObject(QORMcoReplaceObject* old);
  void OnReplaceFatherChange();

  // Defined in this header.
  int NChildren() const { return children_.Size(); }

  // Replacing element.
  // QORMcoReplacingElement.cpp
  QORBaseUnknown_var FindForReplaceElement();
  QORPathElement_var FindForReplacePath();
  /// The replacing path; with `compute` 0 only one computed earlier.
  QORPathElement_var GetReplacingPathImport(int compute);
  QORBaseUnknown_var GetForReplaceElement(int compute);
  HRESULT CanBeReplacedBy(const QORBaseUnknown_var& element, int& ok);
  HRESULT CanBeReplacedBy(const QORBaseUnknown_var& element, int& ok, QORUnicodeString& message);
  /// The element of `path` that every pointing accepts, or an empty handle.
  HRESULT CanBeReplacedBy(const QORPathElement* path, QORBaseUnknown_var& element);
  HRESULT CanBeReplacedBy(const QORPathElement* path, QORBaseUnknown_var& element, QORUnicodeString& message);
  int GetPossibleForReplaceSize();
  QORPathElement_var GetPossibleForReplacePath(int index);

  // QORMcoReplaceObject.cpp
  /// A new path of the element to replace in the working context.
  QORPathElement_var GetToReplacePath() const;

  // QORMcoReplacingElement.cpp: orientation of the replacing element.
  void InverseReplaceElement();
  HRESULT PropagateInverseStatus();
  int GetInverseReplaceElementStatus();
  /// 0 when the orientation of the replaced sub-element cannot be shown to the user.
  int ManageArrow();

 private:
  /// The replacing feature and the features that it depends on (itself last): pointings among them would
  /// make a cycle.
  struct CycleInfo {
    QORBaseUnknown_var reference;
    QORListValQORBaseUnknown_var parents;
  };

  // QORMcoReplaceObject.cpp
  void Initialise(const QORBaseUnknown_var& element, const QORIID* inverse, const QORIID* aggregate,
                  const QORPathElement* path, bool withChildren);
  void ClearComputedOnce();
  void SetReplaceInverseInterface(const QORIID* inverse);
  void SetReplacingPath(const QORPathElement* path);

  // QORMcoReplaceFromInput.cpp
  /// Adds the sub-element children of `element` whose pointings lie in `scopes`.
  void AddChildrenWithin(const QORBaseUnknown_var& element, const QORListValQORBaseUnknown_var& scopes,
                         const QORPathElement* path);

  // QORMcoReplacingElement.cpp
  void SetReplacingPathImport(const QORPathElement* path);

  // Defined in this header.
  void SetReplaceAggregateInterface(const QORIID* aggregate) { aggregate_ = aggregate; }
  void SetMessage(const QORUnicodeString& message) { message_ = message; }

  // Choosing the pointings.
  // QORMcoReplacePointings.cpp
  HRESULT GetAuthorizedPointings(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& pointings) const;
  void DropClipboardPointings(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& pointings) const;
  bool KeepForCycle(const CycleInfo& cycle, const QORUnicodeString& role, const QORBaseUnknown_var& pointing,
                    int mode) const;
  bool IsBeforeLimit(const QORBaseUnknown_var& pointing) const;
  void DropPointingsBeforeFatherReplacing(const CycleInfo& cycle, QORListValQORUnicodeString& roles,
                                          QORListValQORBaseUnknown_var& pointings);
  int IsPointingToReroute(const QORUnicodeString& role, const QORBaseUnknown_var& pointing);
  bool KeptWhenPositionFails(const QORBaseUnknown_var& pointing) const;
  bool RerouteWhenPositionFails(const QORBaseUnknown_var& pointing) const;
  CycleInfo GetInfosForCycleDetection(const QORPathElement* path, int mode);

  // QORMcoReplaceScopes.cpp
  HRESULT FilterPointings(const QORSysSimpleHashTable* table, int recursive, bool keepMembers);

  // QORMcoReplaceRun.cpp: running.
  HRESULT Replace(const QORBaseUnknown_var& newElement, const QORListValQORUnicodeString& roles,
                  const QORListValQORBaseUnknown_var& pointings);
  /// False when the pointing was left as it is; `status` is the re-pointing's otherwise.
  bool RepointOne(const QORBaseUnknown_var& pointing, const QORUnicodeString& role,
                  const QORBaseUnknown_var& newElement, HRESULT& status);
  HRESULT BasicReplace(const QORBaseUnknown_var& pointing, const QORUnicodeString& role,
                       const QORBaseUnknown_var& newElement, const QORBaseUnknown_var& oldElement);
  void CutBadLinksOf(const QORBaseUnknown_var& newElement);
  QORBaseUnknown_var OldValue() const;

  // QORMcoReplaceChildren.cpp: children.
  void ReplaceChildren(int recursive);
  void ReplaceSubElementChild(QORMcoReplaceObject& child, const QORBaseUnknown_var& subElement,
                              QORListValQORBaseUnknown_var& packets, QORListValQORBaseUnknown_var& olds,
                              QORListValQORBaseUnknown_var& news);
  void RepointSubElementUser(QORMcoReplaceObject& child, const QORMcoPointingObject& box,
                             const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& subElement,
                             const QORBaseUnknown_var& replacing);
  void ReplacePackets(QORListValQORBaseUnknown_var& packets, const QORListValQORBaseUnknown_var& olds,
                      const QORListValQORBaseUnknown_var& news);
  HRESULT ChangePointingsPointedObjects(const QORListValQORBaseUnknown_var& boxes,
                                        const QORListValQORBaseUnknown_var& olds,
                                        const QORListValQORBaseUnknown_var& news);
  /// Takes the child out of this object's events and gives it no father.
  void UnhookChild(QORMcoReplaceObject* child);

  // QORMcoReplacingElement.cpp: replacing element.
  HRESULT CanBeReplaced(const QORBaseUnknown_var& candidate, const QORListValQORUnicodeString& roles,
                        const QORListValQORBaseUnknown_var& pointings, int withMessage, int& ok,
                        QORUnicodeString& message);
  HRESULT CanBeReplaced(const QORPathElement* path, const QORListValQORUnicodeString& roles,
                        const QORListValQORBaseUnknown_var& pointings, int withMessage, QORBaseUnknown_var& element,
                        QORUnicodeString& message);
  /// The element that the pointings choosing along the path agree on; false, with the refusal message,
  /// when one finds none or another one. The others are set aside.
  bool AgreeAlongPath(const QORPathElement* path, const QORListValQORUnicodeString& roles,
                      const QORListValQORBaseUnknown_var& pointings, int withMessage, QORBaseUnknown_var& common,
                      QORListValQORUnicodeString& asideRoles, QORListValQORBaseUnknown_var& aside,
                      QORUnicodeString& message);
  QORPathElement_var ImportFoundPath();
  void ComputePossibleForReplace();
  void ResetInverseReplaceElement();
  void ResetOrientationOf(const QORBaseUnknown_var& replacing);
  void ApplyOrientation(const QORBaseUnknown_var& replacing);
  QORUnicodeString BuildRefusalMessage(const QORBaseUnknown_var& pointing) const;

  const QORIID* aggregate_ = nullptr;
  QORMcoReplaceObject* father_ = nullptr;
  QORListPtrQORMcoReplaceObject children_;
  std::unique_ptr<QORListValQORPathElement_var> possiblePaths_;
  std::unique_ptr<QORListValQORBaseUnknown_var> destroyed_;
  std::unique_ptr<QORListValQORBaseUnknown_var> parentsCache_;
  QORMcoPointedObject_var pointed_;
  const QORIID* inverse_ = nullptr;
  QORPathElement_var workingContext_;
  QORPathElement_var forReplacePath_;
  QORBaseUnknown_var limit_;
  QORBaseUnknown_var oldValue_;
  int replacingFound_ = 0;
  QORPathElement_var foundPath_;
  int importDone_ = 0;
  QORPathElement_var replacingPath_;
  QORUnicodeString message_;
  int readOnly_ = 0;
  int partialReplace_ = 0;
  int allowReplaceByNul_ = 0;
  int cycleDetection_ = 1;
  int devaluateBadLinksAtEnd_ = 0;
  int replaceMode_ = 0;
  int replaceStatus_ = NotRun;
  int modifiedStatus_ = -1;
  int badLinksCut_ = 0;
  int inverseStatus_ = 0;
};
using QORMcoReplaceObject_var = QORHandle<QORMcoReplaceObject>;

/// A replace of an element by the part's inverse and aggregate interfaces (`QORIPartReplaceInverse2`,
/// `QORIPartReplaceAggregate`) without a path, as the structure services re-route users and isolate features.
inline QORMcoReplaceObject_var NewReplace(const QORBaseUnknown_var& element) {
  static const QORIID inverse = QORIID::Intern("QORIPartReplaceInverse2");
  static const QORIID aggregate = QORIID::Intern("QORIPartReplaceAggregate");
  return QORMake<QORMcoReplaceObject>(element, &inverse, &aggregate, nullptr);
}
