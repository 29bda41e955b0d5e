// The report files of a validation run: their names, heads and ends.

#include <iostream>

#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace manip = QORMfTraceManip;

namespace {

// The first four names have no extension, because the methods below append Extension() before they
// build a path; the summary page name is already complete. The table code links to these reports
// by literal names such as CheckNaming.html, so a rename here has to be repeated there.
constexpr const char* kVerdictName = "CheckJournalVerdict";
constexpr const char* kDetailsName = "CheckJournalMoreInformation";
constexpr const char* kNamingName = "CheckNaming";
constexpr const char* kStabilityName = "CheckStability";
constexpr const char* kPartSummaryPage = "PartSummary.html";

/// Opens the stream on the path, emptying the file or appending to it. A failed open leaves the stream in
/// its fail state, and what is written to it later is lost.
void OpenOn(std::ofstream& stream, const QORString& path, bool append) {
  // Opening a file stream that is already open fails, so a reused stream is closed first.
  if (stream.is_open()) stream.close();
  // Drops any fail state left from earlier use, including one set by the close above.
  stream.clear();
  stream.open(path.c_str(), append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
}

void WritePageEnd(std::ostream& stream) { stream << "</body>" << std::endl << "</html>" << std::endl; }

}  // namespace

// Joins partDir_ and the name without testing either, so partDir_ must be set; the public methods
// below return early when it is not.
QORString QORMfFile::PartPath(const char* name) const {
  QORString path;
  QORMakePath(partDir_, name, path);
  return path;
}

// Without a part directory no file is made and the stored paths stay as they were. Otherwise the
// two journal files get their heads and are closed, while the naming file stays open to receive
// the trace.
void QORMfFile::SetFilesForValidOutput() {
  if (!partDir_) {
    QORMfTrace::trace << manip::endl
                      << "++++ -o option is not valuated => no output file for journal check ..." << manip::endl;
    return;
  }
  WriteJournalHead(verdict_, verdictPath_, kVerdictName, " Journal check status.");
  WriteJournalHead(details_, detailsPath_, kDetailsName, " Journal check errors and warnings.");
  OpenNamingFile();
  // Has to follow OpenNamingFile, which points the trace at the naming file; this title is meant
  // for that file, after its page head.
  QORMfTrace::trace << " Naming check errors and warnings." << manip::endl << manip::endl;
  QORZvrBrepDump::ForceLightMode();
}

/// Names and makes a journal file with its head; the file is closed again, its path kept.
void QORMfFile::WriteJournalHead(std::unique_ptr<std::ofstream>& stream, QORString& path, const char* name,
                                 const char* title) {
  path = PartPath((QORString(name) + Extension()).c_str());
  if (!stream) stream = std::make_unique<std::ofstream>();
  OpenOn(*stream, path, false);
  *stream << "<BODY bgcolor='#FCBD6A'>" << std::endl << title << std::endl;
  if (webPage_) *stream << "<br>" << std::endl;
  // Destroying the stream flushes and closes the file, and leaves a null pointer from which
  // ReopenForAppending starts again.
  stream.reset();
}

void QORMfFile::OpenNamingFile() {
  namingPath_ = PartPath((QORString(kNamingName) + Extension()).c_str());
  if (!naming_) naming_ = std::make_unique<std::ofstream>();
  OpenOn(*naming_, namingPath_, false);
  // The trace gets a plain pointer while naming_ keeps ownership, so the stream has to outlive
  // this redirection. CloseNamingFile ends both in the right order.
  QORMfTrace::trace.SetOstream(naming_.get(), webPage_ ? 1 : 0);
  if (!webPage_) return;
  *naming_ << "<HTML>" << std::endl
           << "<HEAD>" << std::endl
           << "<TITLE> Validation batch: Report for naming check</TITLE>" << std::endl
           << "</HEAD>"
           << "<BODY bgcolor='#FFE575'>" << std::endl;
}

// An open stream is left alone, so repeated calls are harmless. An empty path means that no head
// was written, and then no file is made. Appending keeps the head that is already there.
void QORMfFile::ReopenForAppending(std::unique_ptr<std::ofstream>& stream, const QORString& path) {
  if ((stream && stream->is_open()) || path.IsEmpty()) return;
  if (!stream) stream = std::make_unique<std::ofstream>();
  OpenOn(*stream, path, true);
}

// The returned pointers still belong to this object and end with the next call that closes the
// journal files. They are null when no stream was open and no path was set. The two flags get the
// same values on each call.
void QORMfFile::GetJournalCheckFiles(std::ostream*& verdict, std::ostream*& details, bool& first, bool& second) {
  ReopenForAppending(verdict_, verdictPath_);
  ReopenForAppending(details_, detailsPath_);
  verdict = verdict_.get();
  details = details_.get();
  first = false;
  second = true;
}

// The paths are kept, so a later GetJournalCheckFiles or WriteJournalEnd can reopen the files and
// go on at their end.
void QORMfFile::CloseCheckJournalFiles() {
  verdict_.reset();
  details_.reset();
}

void QORMfFile::CloseCheckOutputFiles() {
  WriteJournalEnd(verdict_, verdictPath_, " End of the journal check status.");
  WriteJournalEnd(details_, detailsPath_, " End of the journal check errors and warnings.");
  CloseNamingFile();
}

void QORMfFile::WriteJournalEnd(std::unique_ptr<std::ofstream>& stream, const QORString& path, const char* ending) {
  // The file may have been closed since its head was written, so it is reopened at its end. The
  // stream is still null afterwards if the path is empty, and then there is nothing to finish.
  ReopenForAppending(stream, path);
  if (!stream) return;
  *stream << std::endl << ending << std::endl;
  if (webPage_) WritePageEnd(*stream);
  stream.reset();
}

void QORMfFile::CloseNamingFile() {
  if (!naming_) return;
  // Points the trace at the naming file again, in case it was directed elsewhere in the meantime,
  // so that the ending lands there.
  QORMfTrace::trace.SetOstream(naming_.get(), webPage_ ? 1 : 0);
  QORMfTrace::trace << manip::endl << " End of the scopes check." << manip::endl;
  if (webPage_) WritePageEnd(*naming_);
  // Must come before the reset below, or the trace would keep a pointer to a destroyed stream.
  QORMfTrace::trace.ResetOstream();
  naming_.reset();
}

// The caller owns the stream and compare_ merely points to it, so it has to stay alive until
// CloseCompareFile has run.
void QORMfFile::SetCompareFile(std::ofstream& stream) {
  if (!partDir_) return;
  OpenOn(stream, PartPath((QORString(kStabilityName) + Extension()).c_str()), false);
  compare_ = &stream;
  if (!webPage_) return;
  stream << " " << std::endl
         << "<HTML>" << std::endl
         << "<HEAD>" << std::endl
         << "<TITLE> Validation batch: Comparison between after and before update</TITLE>" << std::endl
         << "</HEAD>"
         << "<BODY bgcolor='#E0E0FF'>" << std::endl;
}

void QORMfFile::CloseCompareFile() {
  if (!compare_) return;
  if (webPage_) WritePageEnd(*compare_);
  compare_->close();
}

// In page mode the caller's name is replaced by the fixed page name, and the caller sees that
// change. In text mode the name is used as given, with no extension added.
void QORMfFile::SetPartSummaryFile(QORUnicodeString& name, std::ofstream& stream) {
  if (!partDir_) return;
  if (webPage_) name = QORUnicodeString(kPartSummaryPage);
  partSummaryPath_ = PartPath(name.ConvertToChar().c_str());
  OpenOn(stream, partSummaryPath_, false);
  partSummary_ = &stream;
}

// These files go to the trace directory, not to the part's. The text file is made in both modes,
// the page in page mode only: the name "Run" gives Run.txt and, for pages, Run.html as well.
void QORMfFile::SetCheckSummaryFile(QORUnicodeString& name, std::ofstream& html, std::ofstream& text) {
  const char* outputDir = GetTraceDir();
  if (!outputDir) return;
  QORMakePath(outputDir, (name.ConvertToChar() + ".txt").c_str(), textSummaryPath_);
  OpenOn(text, textSummaryPath_, false);
  textSummary_ = &text;
  if (!webPage_) return;
  QORMakePath(outputDir, (name.ConvertToChar() + ".html").c_str(), htmlSummaryPath_);
  OpenOn(html, htmlSummaryPath_, false);
  htmlSummary_ = &html;
}

void QORMfFile::OpenFile(QORUnicodeString* name, std::ofstream& stream) {
  if (!partDir_ || !name) {
    std::cout << "pbm: pas de fichier de sortie.." << std::endl;
    return;
  }
  OpenOn(stream, PartPath(name->ConvertToChar().c_str()), false);
}
