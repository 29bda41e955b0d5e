#pragma once
// Detects that the initial edge of an intersection edge was cut between two resolutions: it remembers
// where the initial edge's ends and its two neighbours in the chain lay in the naming graph, and which end
// each neighbour touched. Its memory lives in three attributes of the intersection edge that owns it.

#include <array>

#include "Host/Kernel/QORCell.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORTypes.h"

class QORBody;
class QORBrpScope;
class QOREdge;
class QORMfIntersectionEdge;

class QORMfEdgeInitManager {
 public:
  explicit QORMfEdgeInitManager(QORMfIntersectionEdge* owner);
  virtual ~QORMfEdgeInitManager();
  QORMfEdgeInitManager(const QORMfEdgeInitManager&) = delete;
  QORMfEdgeInitManager& operator=(const QORMfEdgeInitManager&) = delete;

  /// Forgets everything; mode 1 empties the owner's attributes too.
  void Reset(int mode);
  void SetEndLocation(int index, const QORBrpLocation_var& location);
  void SetNeighbourLocation(int neighbour, int vertex, const QORBrpLocation_var& location);
  HRESULT RetrieveAttributes();
  HRESULT StoreAttributes();
  HRESULT ChercherCommune(QORBrpScope* scope, const QORCell_var& first, const QORCell_var& second,
                          const QORBrpLocation_var& firstEnd, const QORBrpLocation_var& secondEnd, int& touch);
  HRESULT ChercherChangement(QORBrpScope* scope, int storedTouch, const QORCell_var& first, const QORCell_var& second,
                             const QORBrpLocation_var& firstEnd, const QORBrpLocation_var& secondEnd,
                             const QORBrpLocation_var& storedFirst, const QORBrpLocation_var& storedSecond,
                             int& changed);
  /// Whether the initial edge was cut since the last resolution (`result` non-zero), and records the
  /// new chain.
  HRESULT VerifyAndSet(int version, int mode, const QORListValQORBaseUnknown_var& initialCells, QORBrpScope* scope,
                       const QORListValQORBaseUnknown_var& firstEdges, const QORListValQORBaseUnknown_var& secondEdges,
                       const QORRawCollint& firstValues, const QORRawCollint& secondValues, int& result);

 private:
  /// A neighbour of the initial edge in the closed chain: null when absent or not connected to it.
  struct NeighbourEdge {
    QOREdge* edge = nullptr;
    bool inFirstList = false;
    std::array<QORCell_var, 2> vertices;
  };
  /// The initial edge as it lies in the chain now: its end edges, its ends' vertices, its neighbours
  /// (previous, then next).
  struct Chain {
    QOREdge* firstEdge = nullptr;
    QOREdge* lastEdge = nullptr;
    std::array<QORCell_var, 2> ends;
    std::array<NeighbourEdge, 2> neighbours;
  };

  void ClearMemory();
  static Chain ReadChain(const QORBody* body, const QORListValQORBaseUnknown_var& initialCells,
                         const QORListValQORBaseUnknown_var& firstEdges,
                         const QORListValQORBaseUnknown_var& secondEdges);
  /// 1000 x (previous neighbour changed) + 10 x (next neighbour changed), against the remembered layout.
  int CompareWithMemory(QORBrpScope* scope, const Chain& chain);
  /// Replaces the memory and the owner's attributes with the chain's layout.
  void Remember(QORBrpScope* scope, const Chain& chain);

  QORMfIntersectionEdge* _owner = nullptr;
  int _retrieved = 0;
  unsigned _resultFeature = 0;
  int _firstTouch = 0;
  int _secondTouch = 0;
  std::array<QORBrpLocation_var, 2> _endLocations;
  std::array<std::array<QORBrpLocation_var, 2>, 2> _neighbourLocations;
};
