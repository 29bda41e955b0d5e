#pragma once
// A selector: the persistent description of one face, edge, vertex or domain of a feature's result, as a
// tree of history (QORGNLabel). A face is named by the feature that made it, its key there and what it was
// made from; an edge by its two faces; a vertex by the faces around it; neighbours are added only where
// those do not tell the element apart (the pieces of a split face, several edges between the same faces),
// and the points where twins lay only where the neighbours do not either.
//
// A selector is resolved in a scope, the one it was made in or any later one, into the element's
// descendants there: through modifications, splits and merges, by the graph's index and the history below
// what it names, never by walking every scope. An element that is gone throws QORReportConnexityError; a
// resolution never answers with another element.
//
// The kind of a selector is its class: QORReportRsur, QORReportFsur, QORReportIRedge, QORReportFedge,
// QORReportBRedge, QORReportVertex, QORReportWire, QORReportDomain, compared by their type names.

#include <cstdint>
#include <memory>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Runtime/QORList.h"

class QORReportSelect;
using QORReportSelect_var = QORHandle<QORReportSelect>;
class QORNamingReference;
class QORBrpLocation;
class QORISpecObject;
class QORIContainer;

/// The naming configuration level of this build: the level of every selector it makes or reads.
int GetLastConfig();

class QORReportSelect : public QORBaseUnknown {
  QOR_CLASS(QORReportSelect);

 public:
  /// Kind codes of the makers from a topology.
  enum KindCode : int {
    RelimitedFace = 1,
    RelimitedEdge = 2,
    Border = 3,
    FunctionalEdge = 7,
    FunctionalFace = 8,
    Vertex = 9,
    WireEdge = 10,
    Volume = 11
  };

  // Defined in this header.
  static const char* GetSelectType() { return "QORReportSelect"; }

  // Making selectors.
  // QORReportSelectFromTopology.cpp: selectors made from a topology of a scope's result.
  /// The selector of a topology of a scope's result, of a kind code; `option` is kept for callers. Throws
  /// QORReportConnexityError when the scope does not name the topology.
  static QORReportSelect_var GetSelect(QORBrpScope* scope, const QORBaseUnknown_var& topology, int kindCode,
                                       int option = -1);

  // QORReportSelect.cpp: selectors.
  /// The selector of a label text; throws QORReportInputError for a text that is not one well-formed label.
  static QORReportSelect_var GetSelect(const char* labelText);
  /// The selector of a label tree, of the class its top item names; null for an item that names no element.
  static QORReportSelect_var FromLabel(const QORGNLabel& label);
  /// The selector that a naming reference written by GetNamingReference holds.
  static QORReportSelect_var GetSelect(QORNamingReference* reference);
  /// The type letter of a label text ("S" a face, "B" a border edge, ...), empty for malformed text.
  static QORString ExtendedLabelType(const QORString& labelText);

  // QORReportSelectSpec.cpp: selectors and spec labels.
  /// The selector that a spec label holds; null for a feature that holds no label.
  static QORReportSelect_var GetSelect(const QORHandle<QORISpecObject>& specLabel);
  /// A new spec label in the container that holds this selector's label: a feature of the start-up
  /// "GNExtendedLabel"; empty when the container has no such start-up.
  QORHandle<QORISpecObject> CreateSpecObject(const QORHandle<QORIContainer>& container) const;

  // Defined in this header.
  /// The selector of a label text whose top item is of the kind of selector class T; null otherwise.
  template <class T>
  static QORHandle<T> FromLabelTextOf(const QORString& text) {
    QORGNLabel label;
    if (!QORGNLabel::Read(text.Str(), label) || label.GetType() != T::kLabelType) return {};
    const QORReportSelect_var selector = FromLabel(label);
    return QORHandle<T>(dynamic_cast<T*>(selector.Get()));
  }

  // What it names.
  // QORReportSelect.cpp
  /// The label text; a scope, when given, is not needed: the text does not depend on where it is resolved.
  QORString GetExtendedLabel(QORBrpScope* scope = nullptr) const;
  /// The naming reference of the selector: a labelled list "GNSelector" holding the label as one atom.
  QORHandle<QORNamingReference> GetNamingReference() const;
  /// The numbers of the features the selector names elements of, in tree order (repeats kept).
  QORRawCollint GetNecessarySpec() const;
  /// The numbers of the features the selector names elements of, grouped by support: one group for a face
  /// (or wire edge, or domain), one per face of an edge or a vertex (neighbour groups are not supports). Each
  /// group's numbers come in tree order, repeats kept; `groupEnds` receives the position of each group's last
  /// number. The graph is kept for callers: a label holds its numbers. Returns the number of groups.
  int GetFeatureNumberGroups(QORList<std::uint32_t>& numbers, QORRawCollint& groupEnds,
                             QORBrpGraph* graph = nullptr) const;
  /// 1 when the selector names an element of the feature of that number.
  int IsImpactedBy(std::uint32_t number) const;
  /// The feature the selector designates in a naming context (or in the container of the object given): the
  /// feature of the first number it names. Null when the context names no such feature.
  QORBaseUnknown_var GetSpecification(const QORBaseUnknown_var& context) const;
  /// 1 when the other selector names an element made from what this one names: its history holds this
  /// selector's label (or is that label), or, for a border edge named by its own node or a wire edge, the
  /// item of that edge's node.
  int IsSelectorImpacted(const QORReportSelect& other) const;
  /// 1 when the other selector's history holds what this one names: an item of the same kind, feature and
  /// key made from at least what this one's is made from. A face named by its key alone is included in every
  /// name of a face of that key, and in the edges and vertices those faces bound.
  int IsIncludedIn(const QORReportSelect& other) const;
  /// 1 when both selectors name their element by the same items, the neighbours and twins that tell it from
  /// its siblings left aside.
  int Match(const QORReportSelect& other) const;

  // Defined in this header.
  const QORGNLabel& GetLabelTree() const { return label_; }
  /// 1 when the selector can be resolved at all: its label names an element of some feature.
  int IsUsable() const { return GetNecessarySpec().IsEmpty() ? 0 : 1; }

  // Resolution.
  // QORReportSelect.cpp
  /// The cells of the element in the scope's result (a new list), or no list for a scope without graph.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBrep(QORBrpScope* scope, QORBrpGraph* graph = nullptr);
  /// The nodes of the faces that support the element, group after group, with a card list: one group for a
  /// face, two for an edge, one per face for a vertex; with k occurrences every group holds k nodes.
  std::unique_ptr<QORListPtrQORBrpObject> GetRsurNodes(QORBrpScope* scope, std::unique_ptr<QORRawCollint>& cardList);
  /// The faces that support the element (the cells of the GetRsurNodes nodes), with the same card list;
  /// `flag` is kept for callers.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetRsurBrep(QORBrpScope* scope,
                                                            std::unique_ptr<QORRawCollint>& cardList, int flag = 0);
  /// The element's own nodes where it has some (faces, wire edges, domains), else its support nodes.
  std::unique_ptr<QORListPtrQORBrpObject> GetFollowedNodes(QORBrpScope* scope,
                                                           std::unique_ptr<QORRawCollint>& cardList);
  /// The cells the selector rests on in the scope: those of its followed nodes (the element's own, else its
  /// support faces), with one orientation each (1: as they lie); no list for a scope without graph. `mode` is
  /// kept for callers.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetFollowedBrep(QORBrpScope* scope,
                                                                std::unique_ptr<QORRawCollint>& orientations,
                                                                int mode = 0);
  /// Location kinds of FindBrpLocations.
  enum LocationKind : int { AllLocations = 0, SupportLocations = 1, LimitLocations = 2 };
  /// Appends the locations of the label's items of a kind: the supports it names (the face of a face, the
  /// faces of an edge or a vertex), the limits that tell it apart (the members of its neighbour group), or
  /// both for AllLocations.
  /// Returns how many; the graph is kept for callers.
  int FindBrpLocations(QORList<QORHandle<QORBrpLocation>>& locations, int kind, QORBrpGraph* graph = nullptr) const;

  // QORReportSelectBasics.cpp: the basic selectors of a selector.
  /// @name The basic selectors of a selector: the elements made by one feature that its history holds
  ///@{
  /// Appends a selector of each element made by the feature of that number in this selector's history (this
  /// selector's own element when that feature made it); with `outermost` 1 only those that no other one
  /// found holds. The graph is kept for callers: a label holds its history. Returns how many.
  int FindBasicSelectors(std::uint32_t number, QORBrpGraph* graph, int outermost,
                         QORList<QORReportSelect_var>& basics) const;
  /// 1 when every element this selector was made from is named by a selector of the list other than the one
  /// at `self`; the positions of those go to `positions`. 0 for an element made from nothing, or from
  /// something the list does not name.
  int IsReroutableByaList(const QORList<QORReportSelect_var>& list, int self, QORRawCollint& positions) const;
  ///@}

  // Defined in this header.
  /// Forgets what the last resolution left (its connexity and flag); `mode` is kept for callers.
  void DeleteResult(int mode) {
    (void)mode;
    connexity_ = 1;
    flag_ = NotResolved;
  }
  /// How the last resolution into cells (GetBrep) ended.
  enum ResolutionFlag : int { NotResolved = 0, OneElement = 1, SeveralPieces = 2, ElementGone = 3, NoGraph = 4 };

  // QORReportSelect.cpp
  /// One orientation per resolved cell (1 or -1 in its domain) and the domain that holds it.
  HRESULT GetOrientations(QORBrpScope* scope, QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains);
  /// The topological type of what the selector names: ten times its dimension. A domain selector names a
  /// domain made from a volume, of dimension 3.
  short GetTopoType() const;

  // Defined in this header.
  /// The ResolutionFlag of the last resolution: 3 when the element was gone from the scope, 4 when the scope
  /// had no graph to resolve in.
  int GetFlag() const { return flag_; }
  /// 1 when the last resolution gave one connected element, 0 when it gave several pieces.
  int GetConnexity() const { return connexity_; }

  // Copies and comparison.
  // QORReportSelect.cpp
  QORReportSelect_var Duplicate() const;
  /// The functional form: a face or an edge named as the feature's function rather than its current cells.
  QORReportSelect_var DuplicateF(int mode) const;
  int IsEqual(QORBaseUnknown* other) override;
  /// How the other selector runs along the element this one names: 0 when it names another element, 1 the
  /// same way, -1 the other way (an edge whose two faces come in the other order). `mode` is kept for
  /// callers.
  int CompareOrientation(const QORReportSelect& other, int mode) const;
  /// This selector with every part of its history that names what `from` names rewritten to name what `to`
  /// names instead: an element made from a replaced element is then named as made from its replacement.
  /// Null when nothing in it names what `from` names. Between two edges that have nodes of their own (border
  /// edges named by their nodes, wire edges), the items of those nodes are rewritten too: that is how the
  /// history of what was made from one names it. The graph is kept for callers: a label holds its history.
  QORReportSelect_var Reroute(const QORReportSelect& from, const QORReportSelect& to,
                              QORBrpGraph* graph = nullptr) const;
  /// The selector without the neighbours and twins that tell it from its siblings, or null when it holds
  /// none.
  QORReportSelect_var GetReducedSelect() const;
  /// Compacts the selector's label: a label holds each of its items once, with no shared location lists to
  /// merge, so the label stays as it is and the answer is 0 (the number of entries merged); `mode` is kept
  /// for callers.
  int ZipSelector(int mode);
  /// The selector of the element as the feature that made it names it. A label already names every element
  /// from where it was made, so this is a copy; `mode` is kept for callers.
  QORReportSelect_var GetInitialSelect(int mode) const;

  // Defined in this header.
  /// 0 when the label is sound: it names an element of some feature; 1 otherwise. `mode` is kept for callers.
  int Check(int /*mode*/) const { return IsUsable() ? 0 : 1; }
  /// The naming configuration level the selector was made at: GetLastConfig() for every selector of this
  /// build, which is what lets an access built on it be reused.
  void SetSoftConfig(int level) { level_ = level; }
  int GetSoftConfig() const { return level_; }

 protected:
  // Defined in this header.
  explicit QORReportSelect(QORGNLabel label) : label_(std::move(label)), level_(GetLastConfig()) {}
  /// The element's cells and the nodes of its support faces, group by group.
  struct Resolution {
    QORListValQORBaseUnknown_var cells;
    std::vector<std::vector<QORBrpObject*>> groups;  // support nodes, one group per support, k each
    std::vector<QORBrpObject*> own;                  // the element's own nodes, when it has some
  };
  virtual Resolution Resolve(QORBrpScope* scope) const = 0;

  // QORReportEdgeSelect.cpp: edges and vertices named by their faces, from extended labels.
  /// The selectors of edges and vertices, which resolve through their faces.
  static QORReportSelect_var FromEdgeLabel(const QORGNLabel& label);

  // QORReportEdgeResolve.cpp: edges and vertices made from a topology, resolved through their faces.
  static QORReportSelect_var FromEdgeTopology(QORBrpScope* scope, const QORBaseUnknown_var& topology, int kindCode);
  friend class QORReportResolver;

  QORGNLabel label_;
  int connexity_ = 1;
  int flag_ = NotResolved;
  int level_ = 0;
};
