/*
 * Turns the creating options into a recipe and leaves it to copyMadeOnce whether createDataSet
 * runs or a kept tree is copied.
 */
#include "support/installed_data.h"

#include <string>

#include "data/period.h"
#include "quvel-dataset/dataset_builder.h"
#include "support/made_once.h"

namespace quvel::testing {

Status createInstalledData(const dataset::CreateOptions& options) {
    // options.root is left out of the recipe: with it, tests that use different folders could not
    // share a kept tree.
    const std::string recipe = "installed data\n" + options.company + "\n" +
                               data::monthText(options.month) + "/" +
                               data::yearText(options.month) + "\n" + options.password + "\n" +
                               options.secondPassword + "\n" + folderContents(options.resources);
    return copyMadeOnce(recipe, options.root, [&](const std::filesystem::path& folder) {
        dataset::CreateOptions made = options;
        made.root = folder;
        return dataset::createDataSet(made);
    });
}

}  // namespace quvel::testing
