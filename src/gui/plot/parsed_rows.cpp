/*
 * Parses the rows through the shared cache at the accuracy in force. Membership rows are skipped,
 * so an index into ParsedConstraints need not be a row index.
 */
#include "plot/parsed_rows.h"

#include "window/workspace.h"
#include "model/inequality_parser.h"
#include "model/membership.h"
#include "model/row_kind.h"

void RebuildParsedConstraints(Workspace& ws) {
    ws.ParsedConstraints.clear();
    for (const ProblemRow& row : ProblemOf(ws).rows) {
        if (IsMembershipText(row.text)) continue;
        InequalityParse parse;
        ws.ParseCache.Parse(row.text, PrecisionFactorOf(ws), parse);
        ws.ParsedConstraints.push_back(ToParsedConstraint(parse));
    }
}
