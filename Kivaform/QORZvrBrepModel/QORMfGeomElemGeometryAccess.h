#pragma once
// The B-rep accesses and cells that other libraries ask of a geometrical element: two data extensions of the
// late type "GeometricalElement", the modeler's and the public one over it, and the services they share.

#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseGeometryAccess.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORBRepAccessFactory;

/// The naming nodes of an element and whether its result carries modifications.
class QORMfGeomElemGeometryAccessServices {
 public:
  QORMfGeomElemGeometryAccessServices() = delete;

  /// The nodes of the element's scope as they stand in the result of `target` (the element's own when null),
  /// with their scopes: one scope for all, or one per node. The number of nodes; 0 on failure.
  static int GetNodes(QORBaseUnknown_var element, const QORIGeometricalElement_var& target,
                      QORListPtrQORBrpScope& scopes, QORListPtrQORBrpObject& nodes);
  /// Whether the element's own scope carries its result's cells (`flag` 1) or only traces them (0); the
  /// answer is 1 when that could be told.
  static int WithModifications(QORBaseUnknown_var element, int& flag);
};

/// The modeler's geometry access of a geometrical element.
class QORMfGeomElemGeometryAccess : public QORIMfGeometryAccess {
  QOR_CLASS(QORMfGeomElemGeometryAccess);

 public:
  int GetBReps(QORListValQORBaseUnknown_var& accesses, QORRawCollint& codes, QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second, const QORBaseUnknown_var& third,
               const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses,
               QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second, const QORBaseUnknown_var& third,
               QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
               const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses,
               QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
               QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
               QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& accesses,
               QORMfBRepSelectInitMode mode) override;
  int GetBReps(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses,
               QORMfBRepSelectInitMode mode) override;
  int GetBReps(QORListValQORBaseUnknown_var& accesses, QORMfBRepSelectInitMode mode) override;

  int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second, const QORBaseUnknown_var& third,
               const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second, const QORBaseUnknown_var& third,
               QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
               const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
               QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORUnicodeString& keyword, const QORIGeometricalElement_var& element,
               QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& cells) override;
  int GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) override;
  int GetCells(QORListValQORBaseUnknown_var& cells) override;

  int GetNodes(const QORIGeometricalElement_var& element, QORListPtrQORBrpScope& scopes,
               QORListPtrQORBrpObject& nodes) override;

  /// The element's internal B-rep access factory.
  QORBRepAccessFactory* GetBRepAccessFactory();
  int WithModifications(int& flag);

 private:
  /// The element this extension answers for.
  QORBaseUnknown_var Element();
  /// The accesses that the label resolves to in the result of `element` (the element's own scope when null).
  int ResolveLabel(const QORUnicodeString& keyword, const QORBaseUnknown_var* second, const QORBaseUnknown_var* third,
                   const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& accesses);
  /// The cells of the accesses that a label form gives.
  template <class Resolve>
  static int CellsOfAccesses(Resolve resolve, QORListValQORBaseUnknown_var& cells);
};

/// The public geometry access of a geometrical element, over the modeler's.
class QORMfGeomElemUseGeometryAccess : public QORIZviUseGeometryAccess {
  QOR_CLASS(QORMfGeomElemUseGeometryAccess);

 public:
  HRESULT GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second, const QORBaseUnknown_var& third,
                   QORListValQORIZviUseBRepAccess_var& accesses,
                   const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetBReps(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                   QORListValQORIZviUseBRepAccess_var& accesses,
                   const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetBReps(const QORUnicodeString& keyword, QORListValQORIZviUseBRepAccess_var& accesses,
                   const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetBReps(QORListValQORIZviUseBRepAccess_var& accesses,
                   const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       const QORBaseUnknown_var& third, QORListValQORBaseUnknown_var& cells,
                       const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetTopoCells(const QORUnicodeString& keyword, const QORBaseUnknown_var& second,
                       QORListValQORBaseUnknown_var& cells, const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetTopoCells(const QORUnicodeString& keyword, QORListValQORBaseUnknown_var& cells,
                       const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetTopoCells(QORListValQORBaseUnknown_var& cells, const QORIZviUseGeometricalElement_var& element) override;
  HRESULT GetFilteredBReps(QORListValQORIZviUseBRepAccess_var& accesses, QORZviDimension dimension,
                           QORZvrBRepFilterType filter, const QORIZviUseGeometricalElement_var& element) override;

 private:
  /// Runs one forwarded query on the modeler's access inside a try frame; the breadcrumb text names the
  /// public operation.
  template <class Query>
  HRESULT Forward(const char* text, Query query);
};
