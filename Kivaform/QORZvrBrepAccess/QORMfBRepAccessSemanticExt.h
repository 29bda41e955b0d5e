#pragma once
// Whether an edge access is a branch (intersection) edge: the two features that support it, checked against
// the operands of the feature that made it, and the definition the intersection-edge services give it. The
// answer is kept per detection mode, with its operands, cells and data.

#include <cstdint>
#include <memory>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessSemantic.h"

class QORMfBRepAccessSemanticExt : public QORIBRepAccessSemantic {
  QOR_CLASS(QORMfBRepAccessSemanticExt);

 public:
  /// What the stored status says.
  enum Status : std::int32_t { NotComputed = -1, NotBranch = 0, Intersection = 1, Split = 2 };

  HRESULT IsBranchEdge(int& status, const QORISpecObject_var& feature, std::uint32_t& mode, int& version,
                       std::uint32_t detectionMode, QORListValQORISpecObject_var* operands,
                       QORListValQORBaseUnknown_var* cells, QORRawCollint* data) override;
  void Reset() override;

  /// The two features that support the edge when it lies where two operands of its feature meet; both null
  /// otherwise. Always S_OK.
  HRESULT GetAppuisIfIntersectionREdge(QORISpecObject_var& first, QORISpecObject_var& second, std::uint32_t mode);
  /// Whether one face's feature was simplified into the other's: kind 3 the same feature, 2 the first face
  /// comes from a simplification that the second feature made, 1 the reverse, 0 none.
  HRESULT DetectSameFeatureWithSimplification(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                              const QORIBRepAccess_var& firstFace, const QORIBRepAccess_var& secondFace,
                                              int& kind);
  /// Keeps copies of the operands, and of the cells and data when the stored status is a branch status.
  HRESULT ManageInternalListesInformation(const QORListValQORISpecObject_var& operands,
                                          const QORListValQORBaseUnknown_var& cells, const QORRawCollint& data);

 private:
  /// Computes the stored status; 0, or the code of a failure.
  int ComputeStatus(const QORISpecObject_var& feature, std::uint32_t& mode, int& version, std::uint32_t detection);
  int StandardDetection(const QORIBRepAccess_var& access, std::uint32_t& mode, int& version, int& status,
                        QORListValQORISpecObject_var& operands, QORListValQORBaseUnknown_var& cells,
                        QORRawCollint& data);
  void FreeLists();

  std::int32_t status_ = NotComputed;
  std::uint32_t detection_ = 0;
  std::unique_ptr<QORListValQORISpecObject_var> operands_;
  std::unique_ptr<QORListValQORBaseUnknown_var> cells_;
  std::unique_ptr<QORRawCollint> data_;
};
