/*
 * Asks the review's questions in order under the estimate review title, stopping at the first Yes.
 */
#include "mainwindow/EstimateReviewQuestions.h"

#include "database/EstimateReview.h"

namespace morvex {

bool AskFullIteration(DialogService& dialogs, const std::vector<std::string>& questions)
{
    // Built from the title's data and size, so it need not be null-terminated.
    const QString title = QString::fromUtf8(EstimateReviewTitle.data(),
                                            static_cast<qsizetype>(EstimateReviewTitle.size()));
    for (const std::string& question : questions)
        if (dialogs.askYes(title, QString::fromStdString(question), MessageIcon::None,
                           MessageAnswer::Yes))
            return true;
    return false;
}

} // namespace morvex
