#pragma once
// Rules about a table's stored form and its records as a whole.
#include "almanac/check/daily/findings.h"

namespace almanac::check {

void checkWellFormed(const DailySequence& s, FindingSink& out);
void checkDocumentProlog(const DailySequence& s, FindingSink& out);
void checkRootElement(const DailySequence& s, FindingSink& out);
void checkRecordChildren(const DailySequence& s, FindingSink& out);
void checkEntityReferences(const DailySequence& s, FindingSink& out);
void checkRecordCount(const DailySequence& s, FindingSink& out);
void checkRecordElements(const DailySequence& s, FindingSink& out);
void checkDate(const DailySequence& s, FindingSink& out);

}  // namespace almanac::check
