// Validates cross-reference documents against the schema with Ajv:
//   node validate_documents.mjs SCHEMA PATH...
// Each PATH is a document or a folder whose *.json files are documents.
// Every invalid document is named with what is wrong in it; the run fails
// when any document is invalid, and when there is no document at all.
import fs from "node:fs";
import path from "node:path";
import Ajv2020 from "ajv/dist/2020.js";

// The most messages shown for one document.
const kMessagesShown = 20;

function documentsIn(place) {
  if (!fs.existsSync(place)) return [];
  if (!fs.statSync(place).isDirectory()) return [place];
  return fs
    .readdirSync(place)
    .filter((name) => name.endsWith(".json"))
    .sort()
    .map((name) => path.join(place, name));
}

function problemsOf(validate, file) {
  let document;
  try {
    document = JSON.parse(fs.readFileSync(file, "utf8"));
  } catch (error) {
    return [`not JSON: ${error.message}`];
  }
  if (validate(document)) return [];
  return validate.errors.map((error) => {
    const where = error.instancePath === "" ? "/" : error.instancePath;
    const details =
      error.params && Object.keys(error.params).length > 0
        ? " " + JSON.stringify(error.params)
        : "";
    return `${where}: ${error.message}${details}`;
  });
}

const [schemaFile, ...places] = process.argv.slice(2);
if (schemaFile === undefined || places.length === 0) {
  console.error("usage: validate_documents.mjs SCHEMA PATH...");
  process.exit(2);
}
const ajv = new Ajv2020({
  allErrors: true,
  allowUnionTypes: true,
  // An occurrence is a tuple whose qualifiers follow it, as many as there are.
  strictTuples: false,
});
const validate = ajv.compile(JSON.parse(fs.readFileSync(schemaFile, "utf8")));

const documents = places.flatMap(documentsIn);
let invalid = 0;
for (const file of documents) {
  const problems = problemsOf(validate, file);
  if (problems.length === 0) continue;
  ++invalid;
  console.log(`${file}: invalid`);
  for (const problem of problems.slice(0, kMessagesShown))
    console.log(`  ${problem}`);
  if (problems.length > kMessagesShown)
    console.log(`  ... and ${problems.length - kMessagesShown} more`);
}
if (documents.length === 0) {
  console.log(`no document in ${places.join(", ")}: nothing was checked`);
  process.exit(1);
}
console.log(
  `${documents.length - invalid} of ${documents.length} documents valid`,
);
process.exit(invalid === 0 ? 0 : 1);
