#pragma once
// A visualization tree: for one body of a part, which features are seen in the 3D view and under which
// branch each one is drawn. The base holds what ordered and unordered bodies share: the root and current
// feature, the branches, every visible child, the branch that shows each feature, the custom
// visualizations, the build option, the view, the configuration and the visualization services. Features
// are named by their #id (QORZvlGNServices::GetDiezele); every table is keyed by it.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"

class QORMfVisuTreeBranch;

/// #id of a feature to a plain pointer.
using QORDiezeleVoidHTable = std::unordered_map<std::uint32_t, void*>;
/// #id of a feature to a number (an identity tag, a position).
using QORDiezeleTagTable = std::unordered_map<std::uint32_t, std::uint32_t>;

class QORMfVisuTree : public QORBaseUnknown {
 public:
  QORMfVisuTree();
  QORMfVisuTree(const QORMfVisuTree&) = delete;
  QORMfVisuTree& operator=(const QORMfVisuTree&) = delete;
  ~QORMfVisuTree() override;

  /// A tree tells the leak tracker's reference listener its count before each reference it takes or drops,
  /// when it is asked through a handle of its own class.
  std::uint32_t AddRef();
  std::uint32_t Release();
  /// What the leak tracker says of a live tree: "Root Feature #" and the root's #id; nothing once the root
  /// is gone.
  static bool Describe(const QORBaseUnknown* tree, QORLeakDescription& description);

  /// Each kind creates its own main branch for the root.
  virtual HRESULT SetMainBranch(const QORBaseUnknown_var& root) = 0;
  virtual HRESULT BuildVisuTree();
  virtual HRESULT RecomputeBranch(const QORBaseUnknown_var& feature);
  virtual HRESULT AppendChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father);
  virtual HRESULT RemoveChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father);
  virtual HRESULT RemoveBranch(const QORBaseUnknown_var& feature);
  /// The build step of each kind.
  virtual HRESULT GetAllVisualizedObjectUnderRootAndSubSet(const QORBaseUnknown_var& root,
                                                           const QORBaseUnknown_var& current,
                                                           QORMfVisuTreeBranch* branch) = 0;
  virtual HRESULT GetVisuParentLocal(const QORBaseUnknown_var& feature, QORBaseUnknown_var& parent);

  /// Keeps the configuration with a reference, releasing the one held; null clears it.
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration);
  HRESULT SetRootFeature(const QORBaseUnknown_var& root);
  HRESULT SetCurrentFeature(const QORBaseUnknown_var& current);
  HRESULT SetView(const QORUnicodeString& view);
  /// Stores the option and passes it to the visualization services.
  HRESULT SetBuildOption(QORZvrBuildRepMode option);
  HRESULT GetBuildOption(QORZvrBuildRepMode& option) const;
  HRESULT GetRootFeature(QORBaseUnknown_var& root) const;
  HRESULT GetCurrentFeature(QORBaseUnknown_var& current) const;
  HRESULT GetRootFeatureDiezele(std::uint32_t& diezele) const;
  const QORUnicodeString& GetView() const { return view_; }
  /// The services, or null when they could not be made; no reference is added.
  QORIZviServicesForVisu* GetServices() const { return services_.Get(); }

  HRESULT GetMainBranch(QORMfVisuTreeBranch*& branch) const;
  /// The branch whose root is the feature; S_OK and null when it has none.
  HRESULT GetBranch(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch) const;
  /// The branch that shows the feature.
  HRESULT GetBranchOfFeature(const QORBaseUnknown_var& feature, QORMfVisuTreeBranch*& branch);
  HRESULT GetDrawnSolid(const QORBaseUnknown_var& feature, QORBaseUnknown_var& solid) const;
  HRESULT GetDrawnSolidsInAllBranch(QORListValQORBaseUnknown_var& solids) const;
  HRESULT GetVisibleChildrenInAllBranch(QORListValQORBaseUnknown_var& children) const;
  HRESULT GetVisualizedChildren(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& children) const;
  HRESULT GetVisualizedChildrenInAllBranch(QORListValQORBaseUnknown_var& children) const;
  HRESULT IsChildVisible(const QORBaseUnknown_var& feature) const;
  HRESULT IsChildVisible(std::uint32_t diezele) const;
  /// Whether the feature is an ordered set.
  HRESULT IsLinear(const QORBaseUnknown_var& feature, bool& linear) const;

  /// Position -1 appends; a position up to the list's size inserts there (from 1); a larger one appends.
  HRESULT AddInAllVisibleChildren(const QORBaseUnknown_var& child, int position);
  HRESULT RemoveInAllVisibleChildren(const QORBaseUnknown_var& child);
  HRESULT AddInQORDiezeleVoidHTableChildrenAndBranch(std::uint32_t diezele, QORMfVisuTreeBranch* branch);
  HRESULT RemoveFromQORDiezeleVoidHTableChildrenAndBranch(const QORBaseUnknown_var& feature);

  HRESULT Dump() const;
  HRESULT DumpRecursive(const QORMfVisuTreeBranch* branch) const;

  /// Whether a child answered during the last build that it has a custom visualization; such a tree is
  /// rebuilt with the outdated ones, since what a custom visualization draws is not in its root's stamp.
  bool IsUsingCustomVisu() const { return customVisualization_ != 0; }
  /// The identity tag of an object: its implementation's address divided by 8, cut to 32 bits.
  static std::uint32_t IdentityTag(const QORBaseUnknown_var& object);
  /// The number of builds run in this process.
  static long BuildCount();

 protected:
  /// The children that the feature wants to show, through its visualization or else the services.
  HRESULT ComputeVisibleChildren(const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& children);
  /// What is drawn for a child; records custom visualizations.
  HRESULT GetVisualization(const QORBaseUnknown_var& feature, QORBaseUnknown_var& visualization);

  QORSoftwareConfiguration_var configuration_;
  QORBaseUnknown_WR currentFeature_;
  QORBaseUnknown_WR rootFeature_;
  /// Made by each kind's SetMainBranch; the tree owns it.
  std::unique_ptr<QORMfVisuTreeBranch> mainBranch_;
  std::unique_ptr<QORListValQORBaseUnknown_var> allVisibleChildren_;
  std::unique_ptr<QORDiezeleTagTable> visibleChildrenTable_;
  QORZvrBuildRepMode buildOption_ = 0;
  QORUnicodeString view_;
  QORIZviServicesForVisu_var services_;
  QORDiezeleVoidHTable childrenAndBranch_;
  unsigned char customVisualization_ = 0;
  QORDiezeleVoidHTable customVisualizations_;

 private:
  bool counted_ = false;
};
using QORMfVisuTree_var = QORHandle<QORMfVisuTree>;
