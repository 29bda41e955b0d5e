#pragma once
// The trace points of one source file.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfTracerClassFacade.h"

class QORMfTracerMethodFacadeBase;
class QORTrace;

/// A traced source file. Made from its path, it reads the file and registers a facade for each trace macro
/// (MFTRA, MFTRA_S, MFTRACE with the default prefix "MF"), at most 256, named after the nearest line above
/// holding "::"; the file's MFTRA_ID line names the trace identifier that switches them all.
class QORMfTracerRootTable : public QORMfTracerClassFacade {
 public:
  static constexpr int kMaxPoints = 256;

  /// Reads the source file and sets the points' modes from the settings. A file that cannot be opened gives a
  /// warning and no points.
  QORMfTracerRootTable(const char* file, const char* prefix);

  /// The part of the path after its last "/" (or "\" when it has no "/").
  const char* GetName() override { return shortName_.c_str(); }
  int GetLine() override { return 0; }
  /// The sum of the counts of the points' current facades.
  int GetCount() override;
  void SetMode(std::int32_t mode) override;
  std::int32_t GetMode() override { return 0; }
  /// A text with "/" or "\" enables every point (mode 3) when the file's path holds it and disables them
  /// otherwise; any other text is each point's own filter.
  void Filter(const char* text) override;
  void GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) override;
  QORString GetPath() override { return path_; }
  QORString GetLabel() override { return QORString(); }
  int GetNumberOfMethods() override { return static_cast<int>(points_.size()); }
  QORMfTracerFacade* GetMethodAt(int index) override;

  /// The first point of that line, or null.
  QORMfTracerMethodFacadeBase* FindPoint(int line) const;
  /// The current facade of point `index` (0-based), kept in its place; null out of range.
  QORMfTracerMethodFacadeBase* PointAt(int index);
  const char* GetPrefix() const { return prefix_.c_str(); }

 private:
  std::FILE* OpenSource() const;
  void ReadSource(std::FILE* source);
  void ReadLine(std::string line, int number);
  void AddPoint(int line);
  void OpenIdentifier(const std::string& line);

  QORString path_;
  std::string shortName_;
  std::string prefix_;
  std::string pendingName_;
  std::string identifierLine_;
  /// The trace identifier's channel; its activation flag is the state of every point of the file.
  QORTrace* identifier_ = nullptr;
  std::vector<QORMfTracerMethodFacadeBase*> points_;
};
