#pragma once
// The features of a set cut into connected groups along their modification chains: each group ends in one
// final feature, which nothing in the set modifies, and stands on one initial main input.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Built once from a set, then read; the initial main inputs are found on demand. Groups are numbered from
/// 1; a feature that modifies nothing of the set and is no creation lands in group 0, which no query takes.
class QORZvrConnectedInputs {
 public:
  explicit QORZvrConnectedInputs(const QORBaseUnknown_var& set);

  HRESULT GetSet(const QORBaseUnknown_var& feature, int& group) const;
  HRESULT GetFinalSetFeature(int group, QORBaseUnknown_var& final) const;
  HRESULT GetFinalSetFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var& final) const;
  HRESULT GetInitialSetInput(int group, QORBaseUnknown_var& input);
  HRESULT GetInitialSetInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input);
  /// Follows the main inputs of modifications down to the creation the chain starts from.
  static HRESULT GetInitialInput(QORBaseUnknown_var& feature, QORBaseUnknown_var& input);
  /// Prints the groups on the standard output.
  void Dump() const;

 protected:
  HRESULT CreateGraph(const QORBaseUnknown_var& set);
  HRESULT CreateNode(const QORBaseUnknown_var& feature, int& group, const QORBaseUnknown_var& father);
  void AddNode(const QORBaseUnknown_var& feature, int group, const QORBaseUnknown_var& father);
  HRESULT ComputeInitalSetInput(int group);

 private:
  int NewGroup() { return ++groups_; }
  void MergeGroups(int first, int second);

  std::int32_t groups_ = 0;
  QORListValQORBaseUnknown_var nodes_;
  QORRawCollint indices_;
  QORListValQORBaseUnknown_var fathers_;
  QORListValQORBaseUnknown_var initialInputs_;
  QORListValQORBaseUnknown_var visiting_;
};
