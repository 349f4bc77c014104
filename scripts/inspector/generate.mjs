#!/usr/bin/env node
// Generates the inspector's lists and reference pages in data/Inspector/English and
// data/Inspector/Russian from the HTML and CSS descriptions of the @vscode/web-custom-data package
// (pass the folder the package was unpacked into), the Russian texts of ru-html.mjs and ru-css.mjs
// and the script language lists of scripting.mjs.
//
//   npm pack @vscode/web-custom-data@0.6.3 && tar xzf vscode-web-custom-data-0.6.3.tgz
//   node scripts/inspector/generate.mjs package
//
// Every file is Windows-1251 with CR LF line ends, as the program reads them; characters the code
// page lacks are replaced by their nearest plain equivalents.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as ruHtml from './ru-html.mjs';
import * as ruCss from './ru-css.mjs';
import * as scripting from './scripting.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const packageDir = process.argv[2];
if (!packageDir) {
    console.error('usage: generate.mjs <unpacked @vscode/web-custom-data folder>');
    process.exit(2);
}
const outRoot = path.resolve(here, '../../data/Inspector');
const readJson = (name) => JSON.parse(fs.readFileSync(path.join(packageDir, 'data', name), 'utf8'));
const html = readJson('browsers.html-data.json');
const css = readJson('browsers.css-data.json');
const source = JSON.parse(fs.readFileSync(path.join(packageDir, 'package.json'), 'utf8'));

// Windows-1251: 0x80-0xBF from this table, 0xC0-0xFF are А-я.
const upper = 'ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»јЅѕї';
if (upper.length !== 64)
    throw new Error('code page table is broken');
const toByte = new Map();
for (let i = 0; i < 64; ++i)
    toByte.set(upper[i], 0x80 + i);
for (let i = 0; i < 64; ++i)
    toByte.set(String.fromCharCode(0x410 + i), 0xc0 + i);
const plain = { '∞': 'infinity', '≤': '<=', '≥': '>=', '≠': '!=', '×': 'x', '→': '->', '←': '<-', '−': '-', '‐': '-', '‑': '-', ' ': ' ', ' ': ' ', '…': '...' };

function encode(text) {
    const bytes = [];
    for (const ch of text.normalize('NFC')) {
        const code = ch.codePointAt(0);
        if (code < 0x80) {
            bytes.push(code);
        } else if (toByte.has(ch)) {
            bytes.push(toByte.get(ch));
        } else {
            const other = plain[ch] ?? ch.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
            for (const c of other)
                bytes.push(c.codePointAt(0) < 0x80 ? c.codePointAt(0) : toByte.get(c) ?? 0x3f);
        }
    }
    return Buffer.from(bytes);
}

function writeText(file, text) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, encode(text.replace(/\r?\n/g, '\r\n')));
}

// Descriptions come as plain text or markdown: links keep their text, line breaks become blanks.
function plainText(description) {
    if (!description)
        return '';
    const text = typeof description === 'string' ? description : description.value;
    // The pages speak of the web's standards by that word throughout.
    return text.replace(/\[([^\]]*)\]\([^)]*\)/g, '$1').replace(/\s*\n\s*/g, ' ')
        .replace(/\b([Ss])pec(ification)?(s?)\b/g, (_, s, __, plural) => (s === 'S' ? 'Standard' : 'standard') + plural)
        .trim();
}

// Long descriptions wrapped at 96 columns, indented.
function wrap(text, indent = '') {
    const words = text.split(/\s+/).filter(Boolean);
    const lines = [];
    let line = '';
    for (const w of words) {
        if (line && (indent + line + ' ' + w).length > 96) {
            lines.push(indent + line);
            line = w;
        } else {
            line = line ? line + ' ' + w : w;
        }
    }
    if (line)
        lines.push(indent + line);
    return lines.join('\n');
}

const languages = {
    English: {
        global: 'Global attributes',
        element: 'HTML element',
        property: 'CSS property',
        syntax: 'Syntax',
        attributes: 'Attributes',
        globalNote: 'Besides these, the element takes the global attributes (id, class, style, title, lang, on... events).',
        noAttributes: 'Only the global attributes (id, class, style, title, lang, on... events).',
        values: 'Values',
        anyValue: 'Takes values of the kinds given in the syntax.',
        members: 'Members',
        example: 'Example',
        valuesOf: 'values',
        describe: (en) => en,
        text: (entry) => entry.en,
    },
    Russian: {
        global: 'Общие атрибуты',
        element: 'Элемент HTML',
        property: 'Свойство CSS',
        syntax: 'Синтаксис',
        attributes: 'Атрибуты',
        globalNote: 'Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).',
        noAttributes: 'Только общие атрибуты (id, class, style, title, lang, события on...).',
        values: 'Значения',
        anyValue: 'Принимает значения видов, указанных в синтаксисе.',
        members: 'Члены',
        example: 'Пример',
        valuesOf: 'значения',
        describe: (en, ru) => ru || (en ? 'Описание на русском языке не подготовлено. По-английски: ' + en : ''),
        text: (entry) => entry.ru,
    },
};

const voidElements = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'param', 'source', 'track', 'wbr']);
const valueSets = new Map(html.valueSets.map((set) => [set.name, set.values.map((v) => v.name)]));
const underline = (text) => text + '\n' + '='.repeat(text.length);

// One page per file name: names differing only in case (or shared by two lists) share a page.
function addPage(pages, name, section) {
    const key = name.toLowerCase();
    if (!pages.has(key))
        pages.set(key, []);
    pages.get(key).push(section);
}

function attributeLeaves(attribute) {
    if (attribute.valueSet === 'v')
        return { text: attribute.name, values: [] };
    const values = attribute.values ? attribute.values.map((v) => v.name) : valueSets.get(attribute.valueSet) ?? [];
    return { text: `${attribute.name}=""`, values: [...new Set(values)] };
}

function attributeTree(lines, attributes, depth) {
    for (const attribute of [...attributes].sort((a, b) => a.name.localeCompare(b.name))) {
        const leaf = attributeLeaves(attribute);
        lines.push('\t'.repeat(depth) + leaf.text);
        for (const value of leaf.values)
            lines.push('\t'.repeat(depth + 1) + value);
    }
}

function attributeList(lang, attributes) {
    return [...attributes]
        .sort((a, b) => a.name.localeCompare(b.name))
        .map((a) => {
            const text = lang.describe(plainText(a.description), lang === languages.Russian ? ruHtml.attributes[a.name] : '');
            const leaf = attributeLeaves(a);
            const values = leaf.values.length ? ` (${lang.valuesOf}: ${leaf.values.join(', ')})` : '';
            return wrap(`${a.name} - ${text}${values}`, '  ');
        })
        .join('\n');
}

function htmlLists(lang, pages) {
    const tags = [...html.tags].sort((a, b) => a.name.localeCompare(b.name));
    const lines = [];
    for (const tag of tags) {
        lines.push(`<${tag.name}>`);
        attributeTree(lines, tag.attributes, 1);
        const ru = lang === languages.Russian ? ruHtml.elements[tag.name] : '';
        const syntax = voidElements.has(tag.name) ? `<${tag.name}>` : `<${tag.name}>...</${tag.name}>`;
        const example = ruHtml.examples[tag.name] ?? (voidElements.has(tag.name) ? `<${tag.name}>` : `<${tag.name}>Text</${tag.name}>`);
        const attributes = tag.attributes.length ? attributeList(lang, tag.attributes) + '\n\n' + wrap(lang.globalNote) : wrap(lang.noAttributes);
        addPage(pages, tag.name, [
            underline(`<${tag.name}> - ${lang.element}`),
            wrap(lang.describe(plainText(tag.description), ru)),
            `${lang.syntax}:\n  ${syntax}`,
            `${lang.attributes}:\n${attributes}`,
            `${lang.example}:\n${example}`,
        ].join('\n\n'));
    }
    lines.push(lang.global);
    attributeTree(lines, html.globalAttributes, 1);
    return lines;
}

// A value for the example of a property: its first keyword, else one of the kind its syntax names.
const exampleValues = {
    border: '1px solid black', 'border-bottom': '1px solid black', 'border-left': '1px solid black',
    'border-right': '1px solid black', 'border-top': '1px solid black', background: '#ffffcc',
    'font-family': 'Arial, sans-serif', font: 'bold 14px Arial, sans-serif', margin: '10px 20px',
    padding: '5px 10px', 'box-shadow': '2px 2px 4px gray', 'text-shadow': '1px 1px 2px gray',
    transition: 'color 0.5s', animation: 'blink 1s infinite', transform: 'rotate(10deg)',
    content: '"*"', 'background-image': 'url(back.png)', 'line-height': '1.5', opacity: '0.5', 'z-index': '10',
};
function exampleValue(property, values) {
    if (exampleValues[property.name])
        return exampleValues[property.name];
    const keyword = values.find((v) => /^[a-z-]+$/.test(v) && !['inherit', 'initial', 'unset', 'revert'].includes(v));
    if (keyword)
        return keyword;
    const syntax = property.syntax ?? '';
    const kinds = [['<color>', 'navy'], ['<length', '10px'], ['<time', '1s'], ['<angle', '45deg'],
                   ['<percentage', '50%'], ['<integer', '2'], ['<number', '1'], ['<url>', 'url(image.png)'],
                   ['<image>', 'url(image.png)'], ['<string>', '"text"']];
    const found = kinds.find(([kind]) => syntax.includes(kind));
    return found ? found[1] : 'inherit';
}

function cssLists(lang, pages) {
    const properties = css.properties.filter((p) => !p.name.startsWith('-') && !p.atRule).sort((a, b) => a.name.localeCompare(b.name));
    const lines = [];
    for (const property of properties) {
        const values = [...new Set((property.values ?? []).map((v) => v.name).filter((v) => !v.startsWith('-')))];
        lines.push(`<${property.name}>`, `\t${property.name}: ;`, ...values.map((v) => '\t' + v));
        const ru = lang === languages.Russian ? ruCss.properties[property.name] : '';
        const valueList = values.length
            ? values.map((v) => {
                  const description = plainText((property.values.find((x) => x.name === v) ?? {}).description);
                  return wrap(description && lang === languages.English ? `${v} - ${description}` : v, '  ');
              }).join('\n')
            : wrap(lang.anyValue, '  ');
        const sample = exampleValue(property, values);
        addPage(pages, property.name, [
            underline(`${property.name} - ${lang.property}`),
            wrap(lang.describe(plainText(property.description), ru)),
            `${lang.syntax}:\n  ${property.name}: ${property.syntax ?? 'value'};`,
            `${lang.values}:\n${valueList}`,
            `${lang.example}:\np { ${property.name}: ${sample}; }\n<p style="${property.name}: ${sample}">Text</p>`,
        ].join('\n\n'));
    }
    return lines;
}

function scriptLists(lang, pages, title, entries) {
    const lines = [];
    for (const entry of [...entries].sort((a, b) => a.name.localeCompare(b.name))) {
        lines.push(`<${entry.name}>`, ...entry.members.map((m) => '\t' + m));
        const members = entry.members.length ? `\n\n${lang.members}:\n${wrap(entry.members.join(', '), '  ')}` : '';
        addPage(pages, entry.name, [
            underline(`${entry.name} - ${title}`),
            wrap(lang.text(entry)),
            `${lang.syntax}:\n${entry.syntax.split('\n').map((l) => '  ' + l).join('\n')}${members}`,
            `${lang.example}:\n${entry.example}`,
        ].join('\n\n'));
    }
    return lines;
}

for (const [folder, lang] of Object.entries(languages)) {
    const dir = path.join(outRoot, folder);
    fs.rmSync(dir, { recursive: true, force: true });
    const pages = new Map();
    const lists = {
        'html.dat': htmlLists(lang, pages),
        'javascript.dat': scriptLists(lang, pages, 'JavaScript', scripting.javascript),
        'vbscript.dat': scriptLists(lang, pages, 'VBScript', scripting.vbscript),
        'php.dat': scriptLists(lang, pages, 'PHP', scripting.php),
        'css.dat': cssLists(lang, pages),
        'asp.dat': scriptLists(lang, pages, 'ASP', scripting.asp),
    };
    for (const [name, lines] of Object.entries(lists))
        writeText(path.join(dir, name), lines.join('\n') + '\n');
    for (const [name, sections] of pages)
        writeText(path.join(dir, name + '.tag'), sections.join('\n\n\n') + '\n');
    console.log(`${folder}: ${pages.size} pages`);
}

writeText(path.join(outRoot, 'README'), `The inspector's lists and reference pages, one folder per interface language (named as the
language file names its language). Generated by scripts/inspector/generate.mjs; do not edit by hand.

HTML elements, attributes and CSS properties: ${source.name} ${source.version}
(${source.license} licence, notice in LICENSE-web-custom-data). Russian texts and the script language
lists are the program's own.
`);
fs.copyFileSync(path.join(packageDir, 'LICENSE.md'), path.join(outRoot, 'LICENSE-web-custom-data'));
