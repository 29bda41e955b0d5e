#pragma once
// The relations of elements of a part: what goes with elements that are removed, replaced or moved (their
// aggregated sub-elements and federators, their children, and the parents that only they use), the owner of
// an element (the feature that sits directly in a body or other federating object above it), its parents
// with those of the body it brings in, its contextual sub-elements, the deletable elements below a root, and
// predicates on elements that the replace engine and structure editing share.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

/// The relations analysis of the part's features, read from the aggregation tree (fathers, descendants,
/// navigation children) and from the dependency graph that each feature publishes through its structure
/// analysis. Every list operation appends to the lists it is given; results taken from a table hold
/// implementation objects and come in no particular order.
class QORMcoRelationsAnalyse {
 public:
  /// What the collection of an element gathers: the elements only, or also the spec components of each
  /// non-federator met (only while the level ZVR_AGGPRIV_DELETE_USELESS is on).
  enum QORMcoElementFilter { ElementsOnly = 0, ElementsAndComponents = 1 };

  /// Analyses the implementation of `element` (nothing for null).
  explicit QORMcoRelationsAnalyse(const QORBaseUnknown* element);
  QORMcoRelationsAnalyse(const QORMcoRelationsAnalyse&) = delete;
  QORMcoRelationsAnalyse& operator=(const QORMcoRelationsAnalyse&) = delete;

  // Predicates.

  /// 1 for a set, or for an object of late type "FunctionalBody" that is no set; 0 otherwise and for null.
  static int IsAFederator(const QORBaseUnknown* object);
  /// 1 when a father of `element` (its own father first, then upwards) is `owner`.
  static int IsAggregatedBy(QORBaseUnknown_var element, QORBaseUnknown_var owner);
  /// 1 when a father of `element` is in `owners`; 0 for a null list.
  static int IsAggregatedBy(QORBaseUnknown_var element, const QORListValQORBaseUnknown_var* owners);
  /// 1 when a father of `element` is `father`.
  static int IsFatherOfElement(QORISpecObject_var father, QORISpecObject_var element);
  /// 0 when the object says it is not shown on its own, else 1.
  static int IsVisible(QORBaseUnknown_var object);
  /// 1 when the object is a B-rep access object.
  static int IsABRepAccess(QORBaseUnknown_var object);

  // Collections.

  /// Appends the element and what is aggregated below it through qualifying links to `elements`, and the
  /// federators among them to `federators`; S_OK.
  static HRESULT AppendElementsAndFederator(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& federators,
                                            QORListValQORBaseUnknown_var& elements, QORMcoElementFilter filter);
  /// The aggregated sub-elements that go with the inputs, without the inputs; S_OK.
  static HRESULT GetPotentialDestroyedElements(const QORListValQORBaseUnknown_var& inputs,
                                               QORListValQORBaseUnknown_var& destroyed);

  // Children.

  /// Direct (depth 1) or all (depth -1) children of one element; E_FAIL for another depth, an empty
  /// element, or no structure analysis.
  static HRESULT AllChildrenFromElement(const QORBaseUnknown_var& element, QORListValQORBaseUnknown_var& children,
                                        int depth, int withAddedVolumes);
  HRESULT AllChildren(QORListValQORBaseUnknown_var& children, int depth);
  /// All children of the inputs and of their aggregated sub-elements; the depth is not used. S_OK, or E_FAIL
  /// when the breadth-first walk stopped early.
  static HRESULT AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& children,
                                     int depth, int withAddedVolumes);
  /// The children of the inputs into a table: all of them with depth -1, the direct ones otherwise. S_OK.
  static HRESULT AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs, QORSysSimpleHashTable& table,
                                     int depth, int withAddedVolumes);
  /// Appends to `children` what depends on the inputs, and to `otherChildren` what depends only on the
  /// sub-elements aggregated below them; S_OK. May throw the host's errors.
  static HRESULT AllChildrenFromList(const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& children,
                                     QORListValQORBaseUnknown_var& otherChildren, int depth, int withAddedVolumes);
  /// The breadth-first form of the one-list children query; the depth is not used. S_OK; E_FAIL when the
  /// walk stopped at an empty entry or a failed step, with what it had found delivered.
  static HRESULT AllChildrenFromListIterative(const QORListValQORBaseUnknown_var& inputs,
                                              QORListValQORBaseUnknown_var& children, int depth, int withAddedVolumes);

  // Tables of implementation objects.

  static HRESULT Append(const QORListValQORBaseUnknown_var& list, QORSysSimpleHashTable& table);
  /// The components of every entry; E_FAIL at the first entry that has no components to give.
  static HRESULT AppendComponents(const QORListValQORBaseUnknown_var& list, QORSysSimpleHashTable& table);
  static HRESULT Remove(const QORSysSimpleHashTable& table, QORListValQORBaseUnknown_var& list);

  // Elements that are not up to date.

  static HRESULT GetNotUpdatedAggregatedElements(const QORBaseUnknown_var& element, QORSysSimpleHashTable& table);
  static HRESULT GetAllNotUpdatedChildren(const QORBaseUnknown_var& element, const char* interfaceName,
                                          QORSysSimpleHashTable& table, const QORIID* interfaceId);
  static HRESULT GetAllNotUpdatedParents(const QORBaseUnknown_var& element, const char* interfaceName,
                                         QORSysSimpleHashTable& table, const QORIID* interfaceId);

  // Parents.

  /// Direct (depth 1) or all (depth -1) parents of the element; with an interface identifier, the parents
  /// that the element's answer to it gives, when it answers. The option is not used.
  HRESULT AllParents(QORListValQORBaseUnknown_var& parents, int depth, int option, const QORIID* interfaceId);
  /// The parents of every input, without duplicates; S_OK.
  static HRESULT AllParentsFromList(const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& parents,
                                    int depth);
  /// What the element and its aggregated sub-elements depend on outside of them; S_OK.
  HRESULT AllParentsFromBlock(QORListValQORBaseUnknown_var& parents, int depth, int option, const QORIID* interfaceId);
  /// All parents of the element, then those of the body that it brings in as a boolean operation.
  HRESULT AllParentsWithBody(QORListValQORBaseUnknown_var& parents);
  /// The parents of every shape feature of the body that a boolean operation brings in, each followed by
  /// the shape feature itself; E_FAIL when `element` brings in no such body.
  static HRESULT GetParentsOfBodyOfBoolean(QORBaseUnknown_var element, QORListValQORBaseUnknown_var& parents);
  /// Appends to `removal` the parents of the element that only `removal` uses (and, with depth -1, theirs);
  /// the parents in `accepted` go without question.
  HRESULT NonSharedParents(const QORListValQORBaseUnknown_var& accepted, QORListValQORBaseUnknown_var& removal,
                           int depth, int option, int checkCutPaste, int checkRelations);
  /// Appends the inputs, then the parents of each input that no feature outside the inputs uses; S_OK. May
  /// throw the host's errors.
  static HRESULT NonSharedParentsFromList(const QORListValQORBaseUnknown_var& inputs,
                                          QORListValQORBaseUnknown_var& parents, int depth, int option,
                                          int checkCutPaste, int checkRelations);

  // Contextuals.

  /// The contextual sub-elements of a geometrical element or a functional specification; S_OK.
  HRESULT AllContextuals(QORListValQORBaseUnknown_var& contextuals);
  static HRESULT AllContextualsFromList(const QORListValQORBaseUnknown_var& inputs,
                                        QORListValQORBaseUnknown_var& contextuals);

  // Owners and fathers.

  /// The element's visible feature, or the object directly below the first federating father.
  HRESULT OwnerElement(QORBaseUnknown_var& owner);
  /// The first federating object from the element up; `owner` is kept when there is none. S_OK.
  HRESULT OwnerFederator(QORBaseUnknown_var& owner);
  /// The element's father, its father's father, and so on up to the root; S_OK.
  HRESULT GetFathers(QORListValQORBaseUnknown_var& fathers);
  /// The first federator above the element, and the object directly below it on the way up.
  HRESULT GetFatherFederator(QORISpecObject_var& federator, QORISpecObject_var& child);
  /// Moves `element` under `target`, or under the target's part when a body may not go there.
  HRESULT ChangeFather(const QORBaseUnknown* element, const QORBaseUnknown* target);
  /// Takes the element out of the sets that hold it, to the place of the outermost one under the first
  /// federator above them.
  HRESULT MoveToFatherFederator();

  // Deletable elements.

  /// The visible geometry, parameters, relations, axis systems, functional specifications and annotations
  /// below a root that a user may delete; S_OK.
  static HRESULT AppendElementsDeletable(const QORBaseUnknown_var& root, QORListValQORISpecObject_var& deletable);

 private:
  static HRESULT AllChildrenFromListIterative(const QORListValQORBaseUnknown_var& start, QORSysSimpleHashTable& visited,
                                              int withAddedVolumes);
  static HRESULT AllChildrenFromElementIteration(const QORBaseUnknown_var& element, QORSysSimpleHashTable& visited,
                                                 QORListValQORBaseUnknown_var& queue, int withAddedVolumes);

  QORBaseUnknown_var element_;
};
