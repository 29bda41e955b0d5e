#pragma once
// The report files of a validation run and its check-results tables.

#include <fstream>
#include <iosfwd>
#include <memory>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfTraceFile.h"

/// The process-wide object of a validation run. It knows the run's modes and directories, opens the report
/// files of each part under fixed names (a journal-check verdict, the journal-check details, the naming
/// check, the stability comparison, a part summary) and the run's check summary, writes their fixed heads and
/// ends, and keeps two tables: one row per checked feature of the part under check, and one row per part of
/// the run. Every file is an HTML page in web-page mode and plain text otherwise. While a part is checked the
/// trace stream writes into its naming-check file.
class QORMfFile : public QORMfTraceFile {
 public:
  /// The columns of the feature table.
  enum TabColumn : int { Number = 0, Specs = 1, Naming = 2, Journal = 3, Update = 4, Stability = 5 };

  QORMfFile(const QORMfFile&) = delete;
  QORMfFile& operator=(const QORMfFile&) = delete;
  ~QORMfFile() override;

  /// The process-wide instance, made on demand when `create` is true; null otherwise when there is none.
  static QORMfFile* GetMfFile(unsigned char create);

  /// @name Modes and directories
  /// The three integer modes take 1 and 0 only; any other value leaves them as they are.
  ///@{
  void SetWebPageMode(unsigned char webPage) { webPage_ = webPage; }
  void SetValidMode(int mode);
  void SetSpecsMode(int mode);
  void SetStabMode(int mode);
  unsigned char IsOnAWebPage() const { return webPage_; }
  unsigned char GetValidMode() const { return valid_; }
  /// Keeps the pointer, not the text: the caller keeps it alive. A null directory is ignored.
  void SetPartDir(const char* directory);
  QORUnicodeString GetPartDir() const;
  ///@}

  /// @name Report files of a part and of the run
  ///@{
  /// Makes the journal files with their heads and opens the naming-check file, which the trace stream then
  /// writes into.
  void SetFilesForValidOutput();
  /// The two journal files, reopened for appending; null for a file never made.
  void GetJournalCheckFiles(std::ostream*& verdict, std::ostream*& details, bool& first, bool& second);
  void CloseCheckJournalFiles();
  /// Writes the ends of the journal and naming files and closes them; the trace stream writes to its
  /// channel again.
  void CloseCheckOutputFiles();
  void SetCompareFile(std::ofstream& stream);
  void CloseCompareFile();
  /// In web-page mode the file is always "PartSummary.html", and `name` becomes that.
  void SetPartSummaryFile(QORUnicodeString& name, std::ofstream& stream);
  void SetCheckSummaryFile(QORUnicodeString& name, std::ofstream& html, std::ofstream& text);
  /// Opens the file `name` of the part directory on the caller's stream.
  void OpenFile(QORUnicodeString* name, std::ofstream& stream);
  std::ofstream* GetVerdictFile() const { return verdict_.get(); }
  std::ofstream* GetErrorWarningFile() const { return details_.get(); }
  /// Take over a stream made by the caller in place of the current one, which is dropped unclosed.
  void PutVerdictFile(std::ofstream* stream);
  void PutErrorWarningFile(std::ofstream* stream);
  QORINamingContext_var GetNamingContext() const { return namingContext_; }
  ///@}

  /// @name Features in the reports
  ///@{
  /// The name under which a feature is listed: its journaling name, or its feature name ("Solid..." names
  /// of an absorbed solid become the absorbing feature's name and ".ROut").
  static QORUnicodeString GetFeatureName(const QORISpecObject_var& feature);
  /// True when the feature's type comes from a feature catalog; `catalogName` becomes the catalog's file name.
  unsigned char ReadFeatureCatalog(QORISpecObject_var feature, QORUnicodeString& catalogName);
  /// Mode 1 checks every feature but sketch elements; any other mode none.
  unsigned char FeatureMustBeChecked(QORISpecObject_var feature, int mode);
  ///@}

  /// @name The feature table of the part under check
  ///@{
  /// Starts the table with the features of the container to check; 0 when the document gave a naming
  /// context, 1 otherwise. The stream is not used.
  int InitCheckResultsArray(std::ostream& unused, const QORIPrtContainer_var& container, QORBaseUnknown* document,
                            int forceUpdate, int mode, int selection);
  /// The 1-based row of the feature, -1 when it has none.
  int SearchFeatureInTab(const QORISpecObject_var& feature) const;
  /// Column 0 appends a row for a feature that has none; the other columns set the cell of a listed feature.
  void SetFeatureInTab(const QORISpecObject_var& feature, TabColumn column, int value);
  /// Writes the verdicts and the feature table into the part summary, counting the failures into the
  /// counters of the enabled checks. The result is 2 for naming failures, else 3 for journal failures, else 5
  /// for stability failures, else 0.
  int WriteCheckResultsArray(std::ostream& stream, int unused, const char* partName, int& specs, int& naming,
                             int& journal, int& update, int& stability, int captionMode);
  void DumpArrayHeaderInHtml(std::ostream& stream, const char* partName, int captionMode);
  void DumpArrayHeaderInTxt(std::ostream& stream, const char* partName, int captionMode);
  void DumpArrayLineInHtml(std::ostream& stream, QORISpecObject_var feature, int number, int specs, int naming,
                           int journal, int update, int stability, int unused);
  void DumpArrayLineInTxt(std::ostream& stream, QORISpecObject_var feature, int number, int specs, int update,
                          int stability, int unused);
  int GetRowCount() const { return rowCount_; }
  /// The cell of a 1-based row.
  int GetCell(int row, TabColumn column) const { return columns_[column][row]; }
  ///@}

  /// @name The part table of the run
  ///@{
  void SetPartInTab(const QORUnicodeString& name, int& specs, int& naming, int& journal, int& update, int& stability);
  /// Writes the run's table into the check summaries; always 0.
  int WriteGlobalResultsArray(std::ostream& html, std::ostream& text);
  void DumpGlobalArrayHeaderInHtml(std::ostream& stream);
  void DumpGlobalArrayHeaderInTxt(std::ostream& stream);
  void DumpGlobalArrayLineInHtml(std::ostream& stream, const QORUnicodeString& name, char* specs, char* naming,
                                 char* journal, char* update, char* stability);
  void DumpGlobalArrayLineInTxt(std::ostream& stream, const QORUnicodeString& name, char* specs, char* naming,
                                char* journal, char* update, char* stability);
  ///@}

 private:
  QORMfFile();

  const char* Extension() const { return webPage_ ? ".html" : ".txt"; }
  /// The path of a file of the part directory.
  QORString PartPath(const char* name) const;
  void WriteJournalHead(std::unique_ptr<std::ofstream>& stream, QORString& path, const char* name, const char* title);
  void ReopenForAppending(std::unique_ptr<std::ofstream>& stream, const QORString& path);
  void WriteJournalEnd(std::unique_ptr<std::ofstream>& stream, const QORString& path, const char* ending);
  void OpenNamingFile();
  void CloseNamingFile();
  void WriteVerdicts(std::ostream& stream, int specs, int naming, int journal, int stability);
  void MarkUpdateErrors(int row, const QORISpecObject_var& feature, int& update);
  QORISpecObject_var FindFeature(int number) const;
  void AppendRow();

  static QORMfFile* _Results;

  const char* partDir_ = nullptr;
  unsigned char webPage_ = 0;
  unsigned char valid_ = 0;
  unsigned char specs_ = 0;
  unsigned char stability_ = 0;

  std::ofstream* htmlSummary_ = nullptr;
  std::ofstream* textSummary_ = nullptr;
  std::ofstream* partSummary_ = nullptr;
  std::unique_ptr<std::ofstream> verdict_;
  std::unique_ptr<std::ofstream> details_;
  std::unique_ptr<std::ofstream> naming_;
  std::ofstream* compare_ = nullptr;

  QORString verdictPath_;
  QORString detailsPath_;
  QORString namingPath_;
  QORString partSummaryPath_;
  QORString htmlSummaryPath_;
  QORString textSummaryPath_;

  QORINamingContext_var namingContext_;

  QORRawCollint columns_[6];
  int rowCount_ = 0;

  QORListValQORUnicodeString partNames_;
  QORRawCollint partResults_[5];
};
